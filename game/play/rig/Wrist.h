#pragma once

#include "engine/scene/SceneObject.h"

namespace OrbPackage::Climbing {

/// Keeps a wrist bone in line with its forearm, and hands a share of its twist to a bone between
/// them, for models whose skin would otherwise pinch there.
struct Wrist {
    static void Describe(Engine::TypeBuilder<Wrist>& type);

    /// Does nothing without a bone. With `isGeneric` the twist bone is the forearm's child, and
    /// otherwise its sibling.
    void Twist(bool isGeneric) const;

    Engine::Handle<Engine::SceneObject> _bone;
    /// Its place in the world serves as the bone's up direction.
    Engine::Handle<Engine::SceneObject> _up;
    Engine::Handle<Engine::SceneObject> _forearm;
    Engine::Vec3 _rotOffset;
    Engine::Handle<Engine::SceneObject> _forearmTwist;
    float _twistOffset = 0;
    float _twistRatio = 0;
};

} // namespace OrbPackage::Climbing
