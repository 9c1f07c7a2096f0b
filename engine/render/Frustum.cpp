/*
 * Turns a camera's view-projection matrix into six planes and tests boxes against them.
 */
#include "engine/render/Frustum.h"

#include "engine/render/Camera.h"

namespace Engine {

Frustum::Frustum(const Camera& camera) : _eye(camera.Owner().Position())
{
    const Mat4 rows = glm::transpose(camera.ViewProjection());
    _planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const
{
    const Vec4 center(bounds.center - _eye, 1);
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // The second product is the box's reach along the plane's normal, so the sum belongs to
        // its innermost corner. Only the sign counts, so the planes stay unnormalised.
        return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), bounds.extents) >= 0;
    });
}

} // namespace Engine
