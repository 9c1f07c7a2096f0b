#pragma once

#include "framework/core/Singleton.h"

namespace OrbPackage::Climbing {

/// The ledge on which the climber of a song stands before it, and lands after it.
class RhythmLandControl final : public Singleton<RhythmLandControl> {
public:
    static void Describe(Engine::TypeBuilder<RhythmLandControl>& type);

    void StartLand();
    /// Raises it from far below to under a body at `pos`.
    void EndLand(Engine::Vec3 pos);

private:
    Engine::Handle<Engine::SceneObject> landObj;
    /// From the climber's body, at the start and at the end.
    Engine::Vec3 offset;
    Engine::Vec3 endOffset;
};

} // namespace OrbPackage::Climbing
