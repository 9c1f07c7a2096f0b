#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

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
