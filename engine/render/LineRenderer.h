#pragma once

#include "engine/render/RibbonRenderer.h"

namespace Engine {

/// A band through given points.
class LineRenderer final : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    const std::vector<Vec3>& Points() const { return _points; }

private:
    std::vector<Knot> Knots() const override;

    std::vector<Vec3> _points;
    /// Otherwise the points are in the object's own space.
    bool _isWorldSpace = false;
};

} // namespace Engine
