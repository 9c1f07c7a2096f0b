/*
 * Turns the line's points into world-space knots, each with its share of the line's length.
 */
#include "engine/render/LineRenderer.h"

#include "engine/content/TypeBuilder.h"

namespace Engine {

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type)
{
    type.Base<RibbonRenderer>();
    type.Field("points", &LineRenderer::_points);
    type.Field("worldSpace", &LineRenderer::_isWorldSpace);
}

std::vector<RibbonRenderer::Knot> LineRenderer::Knots() const
{
    std::vector<Knot> knots;
    float length = 0;
    for (const Vec3& point : _points) {
        const Vec3 position = _isWorldSpace ? point : Owner().PointToWorld(point);
        // Measured between world positions, so the object's scale counts.
        length += knots.empty() ? 0 : glm::distance(knots.back().position, position);
        knots.push_back({position, length});
    }
    // Only now is the full length known: running lengths of 0, 3 and 4 become 0, 0.75 and 1.
    for (Knot& knot : knots)
        knot.along = InverseLerp(0, length, knot.along);
    return knots;
}

} // namespace Engine
