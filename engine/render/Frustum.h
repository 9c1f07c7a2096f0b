#pragma once

#include "engine/base/Math.h"

#include <array>

namespace Engine {

class Camera;

/// The space that a camera sees at the moment of construction.
class Frustum {
public:
    explicit Frustum(const Camera& camera);

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    Vec3 _eye;
    /// Relative to the eye, facing inwards.
    std::array<Vec4, 6> _planes;
};

} // namespace Engine
