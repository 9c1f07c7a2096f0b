/*
 * Draws an image as up to nine quads, or as a fan around the centre for a radial fill that is not
 * complete. Paint picks the sprite, fits the bounds, derives one scale for the sprite's detail and
 * packs the rest into a Surface. That scale both selects the texture region and sizes the borders,
 * so the two must stay in step. Points run from 0 to 1 over the bounds until CornerAt places them.
 */
#include "engine/ui/Image.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/TexturePages.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

/// The edges of the three slices along one axis: where they lie, and what they show.
struct Slices {
    std::array<float, 4> at;
    std::array<float, 4> source;

    // A length of 200 and a native 64 with borders of 16 at scale 1 give edges at 0, 0.08, 0.92
    // and 1, showing the source at 0, 0.25, 0.75 and 1. Neither length nor native may be zero.
    static Slices Cut(float length, float native, float before, float after, float scale)
    {
        return {{0, before * scale / length, 1 - after * scale / length, 1},
                {0, before / native, 1 - after / native, 1}};
    }

    float SourceAt(int slice, float position) const
    {
        return Lerp(source[slice], source[slice + 1],
                    InverseLerp(at[slice], at[slice + 1], position));
    }
};

/// A picture laid over a rectangle. Points are fractions of that rectangle.
struct Surface {
    Rect bounds;
    TextureRegion picture;
    Color bottom;
    Color top;
    bool flipX = false;

    Painter::Corner CornerAt(Vec2 point, Vec2 source) const
    {
        // Only the place is mirrored, not the source, so a flipped image also fills from the other
        // side.
        const Vec2 placed(flipX ? 1 - point.x : point.x, point.y);
        return {bounds.min + bounds.size * placed, picture.At(source), Lerp(bottom, top, point.y)};
    }
};

Rect FilledShare(Fill fill, float amount)
{
    switch (fill) {
    case Fill::FromLeft:
        return {{0, 0}, {amount, 1}};
    case Fill::FromRight:
        return {{1 - amount, 0}, {amount, 1}};
    case Fill::FromBottom:
        return {{0, 0}, {1, amount}};
    case Fill::FromTop:
        return {{0, 1 - amount}, {1, amount}};
    // A radial fill gets here only when it is complete, so it shows everything.
    default:
        return {{0, 0}, {1, 1}};
    }
}

void PaintSlices(Painter& painter, const Surface& surface, const Slices& across, const Slices& up,
                 const Rect& shown)
{
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 min = glm::max(Vec2(across.at[column], up.at[row]), shown.min);
            const Vec2 max = glm::min(Vec2(across.at[column + 1], up.at[row + 1]), shown.Max());
            // Borders of zero width and slices beyond the filled share end here, which also keeps
            // SourceAt from working on an empty slice.
            if (min.x >= max.x || min.y >= max.y)
                continue;
            const auto corner = [&](float x, float y) {
                return surface.CornerAt({x, y}, {across.SourceAt(column, x), up.SourceAt(row, y)});
            };
            painter.AddQuad(surface.picture.texture, {corner(min.x, min.y), corner(min.x, max.y),
                                                      corner(max.x, max.y), corner(max.x, min.y)});
        }
    }
}

/// One quad for each quarter turn, so that none has more than one corner of the square in it.
void PaintSector(Painter& painter, const Surface& surface, float turns, float direction)
{
    const auto rim = [&](float turn) {
        // Past the end of the fill, corners collapse onto the last rim point: at 0.3 turns the
        // second quad uses 0.25, 0.3 and 0.3.
        const float angle = std::min(turn, turns) * 2 * Pi;
        const Vec2 way(direction * std::sin(angle), std::cos(angle));
        // Dividing by the larger part pushes the direction out to the square's edge: clockwise, an
        // eighth of a turn gives (1, 1) and a quarter (1, 0.5).
        const Vec2 point = 0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y));
        return surface.CornerAt(point, point);
    };
    const Painter::Corner center = surface.CornerAt(Vec2(0.5f), Vec2(0.5f));
    for (float start = 0; start < turns; start += 0.25f)
        painter.AddQuad(surface.picture.texture,
                        {center, rim(start), rim(start + 0.125f), rim(start + 0.25f)});
}

/// How much larger than its own size the sprite's detail is shown: for a sliced one, its corners.
float DetailScale(const Sprite& sprite, Vec2 size, float borderScale)
{
    const SpriteBorder& border = sprite.Border();
    const Vec2 borders(border.left + border.right, border.bottom + border.top);
    const Vec2 stretch = size / sprite.NativeSize();
    // Without borders the geometric mean of both stretches is used, so twice as wide and half as
    // high gives 1.
    if (borders == Vec2(0))
        return std::sqrt(stretch.x * stretch.y);
    float scale = borderScale;
    // Shrinks the borders until they fit both axes: 40 units of border in a width of 20 give at
    // most 0.5. Otherwise the outer slices would overlap.
    for (int axis : {0, 1})
        scale = std::min(scale, borders[axis] > 0 ? size[axis] / borders[axis] : scale);
    return scale;
}

} // namespace

void Image::Describe(TypeBuilder<Image>& type)
{
    type.Base<Graphic>();
    type.Field("sprite", &Image::_sprite);
    type.Field("bottomColor", &Image::_bottomColor);
    type.Field("fill", &Image::_fill);
    type.Field("amount", &Image::_amount);
    type.Field("borderScale", &Image::_borderScale);
    type.Field("keepAspect", &Image::_keepAspect);
    type.Field("flipX", &Image::_flipX);
    type.Shorthand("sprite");
}

void Image::SetSprite(Sprite* sprite)
{
    _sprite = sprite;
    // The preferred size comes from the sprite, so the rectangle has to hear of the change.
    ReportNewPreferredSize();
}

void Image::SetNativeSize()
{
    AnchoredRect* own = AnchoredRect::Of(Owner());
    if (own && _sprite)
        own->SetSize(_sprite->NativeSize());
}

float Image::PreferredWidth() const
{
    return _sprite ? _sprite->NativeSize().x : 0;
}

float Image::PreferredHeight(float width) const
{
    if (!_sprite)
        return 0;
    const Vec2 native = _sprite->NativeSize();
    return _keepAspect ? width * native.y / native.x : native.y;
}

Rect Image::PictureBounds(const Sprite* sprite) const
{
    Rect bounds = LocalBounds();
    if (!_keepAspect || !sprite)
        return bounds;
    // The smaller stretch fits the picture inside: 50 by 50 in 200 by 100 becomes 100 by 100,
    // centred.
    const Vec2 stretch = bounds.size / sprite->NativeSize();
    const Vec2 size = sprite->NativeSize() * std::min(stretch.x, stretch.y);
    return {bounds.Center() - size * 0.5f, size};
}

void Image::Paint(Painter& painter) const
{
    const Sprite* sprite = painter.SpriteOverride() ? painter.SpriteOverride() : _sprite.Get();
    const Rect bounds = PictureBounds(sprite);
    // Also keeps Cut from dividing by a length of zero.
    if (bounds.size.x <= 0 || bounds.size.y <= 0 || _amount <= 0)
        return;

    const float scale = sprite ? DetailScale(*sprite, bounds.size, _borderScale) : 1;
    const Surface surface{
        .bounds = bounds,
        .picture = sprite ? sprite->Region(scale * painter.PixelsPerUnit())
                          : TexturePages::Shared().White(),
        .bottom = _bottomColor ? _bottomColor->WithAlpha(_bottomColor->a * Alpha()) : Tint(),
        .top = Tint(),
        .flipX = _flipX};
    if (_amount < 1 && (_fill == Fill::Clockwise || _fill == Fill::Anticlockwise)) {
        PaintSector(painter, surface, _amount, _fill == Fill::Clockwise ? 1 : -1);
        return;
    }
    const SpriteBorder border = sprite ? sprite->Border() : SpriteBorder();
    // A plain colour counts as a picture of one unit without borders, so the middle slice covers
    // it all.
    const Vec2 native = sprite ? sprite->NativeSize() : Vec2(1);
    PaintSlices(painter, surface,
                Slices::Cut(bounds.size.x, native.x, border.left, border.right, scale),
                Slices::Cut(bounds.size.y, native.y, border.bottom, border.top, scale),
                FilledShare(_fill, _amount));
}

} // namespace Engine
