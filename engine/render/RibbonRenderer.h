#pragma once

#include "engine/base/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// A band that faces the camera, and whose width and colour change along its length.
class RibbonRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<RibbonRenderer>& type);

    void SetTint(Color color) { _color = color; }

    Bounds WorldBounds() const override;

protected:
    struct Knot {
        Vec3 position;
        /// From 0 at the start to 1 at the end.
        float along = 0;
    };

    /// In the world.
    virtual std::vector<Knot> Knots() const = 0;

private:
    void Draw(DrawList& list) override;

    float _width = 0.1f;
    Curve _widthAlong = Curve::Constant(1);
    Color _color;
    Gradient _colorAlong;
    /// Stretched along the band from left to right; without one the band has soft edges.
    Handle<Sprite> _sprite;
    Blend _blend = Blend::Alpha;
};

} // namespace Engine
