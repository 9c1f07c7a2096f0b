/*
 * Draws a sprite as up to nine quads. The same border is cut twice, once against the picture's own
 * size and once against the shown size, and pairing the two sets of cuts keeps the borders' size
 * while the middle stretches. The bounds, the cuts and the corners all start from LocalRect, so
 * pivot and size are applied in one place.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Engine {

namespace {

/// The edges of the three columns and rows of a sliced sprite, as shares of its size.
using Cuts = std::array<Vec2, 4>;

Cuts CutsFor(const SpriteBorder& border, Vec2 size)
{
    const Vec2 before(border.left, border.bottom);
    const Vec2 after(border.right, border.top);
    // A border of 10 on each side of 100 cuts at 0, 0.1, 0.9 and 1. At a size of 15 the room
    // becomes 20, both inner cuts fall on 0.5, and the borders shrink to share what there is. The
    // tiny minimum avoids dividing by zero.
    const Vec2 room = glm::max(glm::max(glm::abs(size), before + after), 1e-6f);
    return {Vec2(0), before / room, 1.0f - after / room, Vec2(1)};
}

} // namespace

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type)
{
    type.Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::_sprite);
    type.Field("color", &SpriteRenderer::_color);
    type.Field("size", &SpriteRenderer::_size);
    type.Field("blend", &SpriteRenderer::_blend);
    type.Field("facesCamera", &SpriteRenderer::_facesCamera);
    type.Field("onTop", &SpriteRenderer::_onTop);
    type.Shorthand("sprite");
}

Vec2 SpriteRenderer::Size() const
{
    return _size.value_or(_sprite ? _sprite->NativeSize() / Sprite::UnitsPerWorldUnit : Vec2());
}

Rect SpriteRenderer::LocalRect() const
{
    // A negative size mirrors the sprite about its pivot, which is why the bounds and cuts take
    // absolute values.
    return {-Size() * (_sprite ? _sprite->Pivot() : Vec2()), Size()};
}

Bounds SpriteRenderer::WorldBounds() const
{
    const Rect rect = LocalRect();
    Bounds local{{rect.Center(), 0}, {glm::abs(rect.size) / 2.0f, 0}};
    if (_facesCamera)
        local = {{}, Vec3(glm::length(local.center) + glm::length(local.extents))};
    return local.Transformed(Owner().WorldMatrix());
}

void SpriteRenderer::Draw(DrawList& list)
{
    if (!_sprite || _color.a <= 0)
        return;
    const Camera& camera = list.ViewCamera();
    const Rect rect = LocalRect();
    const Cuts source = CutsFor(_sprite->Border(), _sprite->NativeSize());
    const Cuts shown = CutsFor(_sprite->Border(), rect.size * Sprite::UnitsPerWorldUnit);

    // The lesser stretch decides, so that a long thin line does not need a huge picture.
    const Vec2 stretch = glm::abs(rect.size * Vec2(Owner().WorldScale())) / _sprite->NativeSize();
    // Gives screen pixels for each of the sprite's units: 200 units shown 2 wide make 0.01, and at
    // 100 pixels a unit the scale is 1.
    const TextureRegion region = _sprite->Region(std::min(stretch.x, stretch.y) *
                                                 camera.PixelsPerUnitAt(Owner().Position()));
    // The object's local rotation is applied within the camera's frame, so it can still roll on
    // the screen, while its parents' rotation has no effect.
    const Quat facing = camera.Owner().Rotation() * Owner().LocalRotation();
    const Mat4 toWorld = _facesCamera
                             ? ComposeMatrix(Owner().Position(), facing, Owner().WorldScale())
                             : Owner().WorldMatrix();

    const auto corner = [&](std::size_t x, std::size_t y) {
        return QuadVertex{{rect.min + rect.size * Vec2(shown[x].x, shown[y].y), 0},
                          region.At({source[x].x, source[y].y}),
                          Pixel::From(_color)};
    };
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            // Skips empty cells: without a border the cuts are 0, 0, 1, 1 and only the middle quad
            // remains.
            if (shown[x].x < shown[x + 1].x && shown[y].y < shown[y + 1].y)
                list.AddQuads({region.texture, _blend, {}, !_onTop},
                              std::array{corner(x, y), corner(x + 1, y), corner(x + 1, y + 1),
                                         corner(x, y + 1)},
                              toWorld);
        }
    }
}

} // namespace Engine
