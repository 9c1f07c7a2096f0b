#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <span>

namespace Engine {

/// Runs every component callback, in the right order. For the engine's own use.
///
/// A callback may activate, deactivate or destroy anything. Two things make that safe: each step
/// looks at the component's state again just before it calls, and nothing is freed until the frame
/// has ended.
class LifeCycle {
public:
    /// Brings the objects' activity in line with their switches and their parents.
    static void Refresh(std::span<SceneObject* const> objects);
    static void Refresh(SceneObject& object);
    static void Refresh(Component& component);

    static void Destroy(SceneObject& object);
    static void Destroy(Component& component);
    /// Ends a destroyed object's life ahead of the end of the frame.
    static void Remove(SceneObject& object);
    static void Remove(Component& component);
    static void FreeAtEndOfFrame(std::unique_ptr<Object> object);

    static void ReportFocus(bool hasFocus);

    static void RunStarts();
    static void RunFixedStep();
    static void RunFrame();
    static void RunLateFrame();
    static void RunDestruction();

private:
    struct Changes {
        std::vector<Component*> activated;
        std::vector<Component*> deactivated;
    };

    static void UpdateActivity(SceneObject& object, Changes& changes);
    static void Create(Component& component);
    static void Enlist(Component& component);
    static void Finish(Component& component);
    static void RunTick(Component::Tick tick, void (Component::*callback)());
};

/// Copies trees of objects through the type registry. Game code uses Instantiate.
class TreeCopier {
public:
    /// Gives the empty, inactive `copy` the fields, components and children of `original`.
    /// References inside the original point into the copy. Runs no callbacks.
    static void CopyInto(const SceneObject& original, SceneObject& copy);

    /// A copy in the scene that is still inactive: place it, then call LifeCycle::Refresh.
    static SceneObject& CopyIntoScene(const SceneObject& original, SceneObject* parent);

private:
    void CopyStructure(const SceneObject& original, SceneObject& copy);
    void CopyFields();

    std::vector<std::pair<Object*, Object*>> _pairs;
};

} // namespace Engine
