#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage {

/// An authored interval. Random picks include both ends.
struct Range {
    static void Describe(Engine::TypeBuilder<Range>& type);

    float Length() const { return max - min; }
    float Lerp(float t) const { return Engine::Lerp(min, max, t); }
    float PickFloat() const;
    /// The floor of PickFloat, so a whole `max` hardly ever comes.
    int PickInt() const;
    Engine::Vec3 PickVector3() const;

    float min = 0;
    float max = 0;
};

/// The line between two objects, in the world.
struct RangeAnchor {
    static void Describe(Engine::TypeBuilder<RangeAnchor>& type);

    float Distance() const;
    Engine::Vec3 GetPoint(float ratio) const;

    Engine::Handle<Engine::SceneObject> _startAnchor;
    Engine::Handle<Engine::SceneObject> _endAnchor;
};

} // namespace OrbPackage
