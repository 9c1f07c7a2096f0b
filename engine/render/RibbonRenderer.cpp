/*
 * Turns the knots that a subclass supplies into bounds and, for each camera, into a strip of
 * quads. Both methods ask for the knots anew, so nothing is kept between calls. Draw reuses the
 * far edge of one quad as the near edge of the next, which leaves no gaps at bends.
 */
#include "engine/render/RibbonRenderer.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/TexturePages.h"

namespace Engine {

void RibbonRenderer::Describe(TypeBuilder<RibbonRenderer>& type)
{
    type.Base<Renderer>();
    type.Field("width", &RibbonRenderer::_width);
    type.Field("widthAlong", &RibbonRenderer::_widthAlong);
    type.Field("color", &RibbonRenderer::_color);
    type.Field("colorAlong", &RibbonRenderer::_colorAlong);
    type.Field("sprite", &RibbonRenderer::_sprite);
    type.Field("blend", &RibbonRenderer::_blend);
}

Bounds RibbonRenderer::WorldBounds() const
{
    const std::vector<Knot> knots = Knots();
    Bounds bounds{knots.empty() ? Owner().Position() : knots.front().position};
    for (const Knot& knot : knots)
        bounds.Enclose(knot.position);
    // Draw reaches half the width times the curve's value to each side, so this margin holds for
    // curve values up to 2.
    bounds.extents += _width;
    return bounds;
}

void RibbonRenderer::Draw(DrawList& list)
{
    const std::vector<Knot> knots = Knots();
    const TextureRegion region = _sprite ? _sprite->Region() : TexturePages::Shared().SoftDot();
    const Vec3 forward = list.ViewCamera().Owner().Forward();

    std::array<QuadVertex, 4> quad;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const auto [position, along] = knots[i];
        // Runs from the previous knot to the next; at the ends the knot itself stands in for the
        // missing neighbour.
        const Vec3 heading =
            knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
        const Vec3 side =
            Normalized(glm::cross(forward, heading)) * (_width * _widthAlong.Evaluate(along) / 2);
        const Pixel color = Pixel::From(_color * _colorAlong.Evaluate(along));
        // Without a sprite each knot samples the dot's middle column, so the band fades across its
        // width but not along it.
        const float u = _sprite ? along : 0.5f;

        quad = {quad[3], quad[2], QuadVertex{position + side, region.At({u, 1}), color},
                QuadVertex{position - side, region.At({u, 0}), color}};
        // The first knot only supplies an edge, so a single knot draws nothing.
        if (i > 0)
            list.AddQuads({region.texture, _blend}, quad);
    }
}

} // namespace Engine
