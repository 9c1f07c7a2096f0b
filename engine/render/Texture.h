#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Revision.h"

namespace Engine {

/// A picture that can be drawn with. It reaches the graphics device only when it is first drawn, so
/// textures work with drawing off. Texture coordinates run from (0, 0) at the top left to (1, 1).
class Texture {
public:
    explicit Texture(Bitmap pixels) : _pixels(std::move(pixels)) {}

    int Width() const { return _pixels.Width(); }
    int Height() const { return _pixels.Height(); }
    const Bitmap& Pixels() const { return _pixels; }

    /// Replaces the pixels under `patch`, whose top left corner goes to (x, y).
    void Write(const Bitmap& patch, int x, int y);

    /// For the device: the first and one past the last row written since it last asked.
    std::pair<int, int> TakeChangedRows() const { return std::exchange(_changedRows, {}); }
    const Revision& CurrentRevision() const { return _revision; }

private:
    Bitmap _pixels;
    Revision _revision;
    mutable std::pair<int, int> _changedRows;
};

/// A rectangle of a texture.
struct TextureRegion {
    const Texture* texture = nullptr;
    /// The texture coordinates of the picture's corners as it is seen, so `bottomLeft.y` is larger.
    Vec2 bottomLeft;
    Vec2 topRight;

    /// The texture coordinate of a point, from (0, 0) at the bottom left to (1, 1).
    Vec2 At(Vec2 point) const { return bottomLeft + (topRight - bottomLeft) * point; }
};

} // namespace Engine
