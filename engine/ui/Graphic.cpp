/*
 * Registers a graphic's shared fields and turns corners given in an element's own space into
 * tinted quads on the draw list.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/TypeBuilder.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    type.Field("color", &Graphic::_color);
    type.Field("blocksPointers", &Graphic::_blocksPointers);
    type.Setter("alpha", &Graphic::SetAlpha);
}

Rect Graphic::LocalBounds() const
{
    // Without a rectangle to fill, the result is an empty one, which Image's Paint takes as
    // nothing to draw.
    const AnchoredRect* area = Area();
    return area ? area->LocalBounds() : Rect{};
}

void Graphic::ReportNewPreferredSize()
{
    if (AnchoredRect* own = AnchoredRect::Of(Owner()))
        own->OnContentChanged();
}

void Painter::AddQuad(const Texture* texture, const std::array<Corner, 4>& corners)
{
    std::array<QuadVertex, 4> vertices;
    // The tint is multiplied in before the colour is packed into a Pixel: a corner alpha of 0.5
    // under a tint alpha of 0.5 gives 0.25.
    std::ranges::transform(corners, vertices.begin(), [this](const Corner& corner) {
        return QuadVertex{Vec3(corner.position, 0), corner.uv,
                          Pixel::From(corner.color * _settings.tint)};
    });
    _list.AddQuads(
        {.texture = texture, .scissor = _settings.scissor, .depthTest = _settings.depthTest},
        vertices, _settings.toWorld);
}

void Painter::AddPicture(const Rect& bounds, const TextureRegion& picture, Color color)
{
    const auto corner = [&](float x, float y) {
        return Corner{bounds.min + bounds.size * Vec2(x, y), picture.At({x, y}), color};
    };
    AddQuad(picture.texture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

} // namespace Engine
