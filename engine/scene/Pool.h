#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

/// A named store of copies that are switched off and used again in place of being destroyed.
/// A pool is an object of the scene in which it was first asked for, and ends with that scene.
class Pool final : public Component {
public:
    static Pool* Find(std::string_view name);
    static Pool& FindOrCreate(std::string_view name);
    /// Returns the object to the pool that spawned it; false when none did.
    static bool DespawnFromAny(SceneObject& object);

    /// An active copy of `original` under `parent`, or under the pool. Without a place in the
    /// world it has the original's local placement.
    SceneObject* Spawn(const SceneObject& original, SceneObject* parent = nullptr);
    SceneObject* Spawn(const SceneObject& original, Vec3 position, const Quat& rotation,
                       SceneObject* parent = nullptr);

    bool IsSpawned(const SceneObject& object) const;
    /// Deactivates a spawned object and, when a parent is given, moves it there.
    void Despawn(SceneObject& object, SceneObject* parent = nullptr);

private:
    struct Copy {
        Handle<const SceneObject> original;
        Handle<SceneObject> object;
        bool isSpawned = false;
    };

    SceneObject& Take(const SceneObject& original, SceneObject* parent);

    std::string _poolName;
    std::vector<Copy> _copies;
};

} // namespace Engine
