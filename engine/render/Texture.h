#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Revision.h"

#include <vector>

namespace Engine {

/// A picture that can be drawn with. It reaches the graphics device only when it is first drawn, so
/// textures work with drawing off. Texture coordinates run from (0, 0) at the top left to (1, 1).
///
/// Once the device holds a copy, the texture lets its own pixels go, since nothing else reads them:
/// what is written after that waits as patches for the device. Its pixels then go with the device,
/// so a texture must not outlive the device that drew it (see TexturePages::Clear).
class Texture {
public:
    explicit Texture(Bitmap pixels)
        : _width(pixels.Width()), _height(pixels.Height()), _pixels(std::move(pixels))
    {}

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Replaces the pixels under `patch`, whose top left corner goes to (x, y).
    void Write(const Bitmap& patch, int x, int y);

    /// Pixels written after the device took the texture's own.
    struct Patch {
        Bitmap pixels;
        int x = 0;
        int y = 0;
    };

    // For the device.

    /// The whole picture, when the texture still holds it.
    const Bitmap* Pixels() const { return _hasPixels ? &_pixels : nullptr; }
    /// The device has made its copy from Pixels, and the texture's own are freed.
    void GiveUpPixels() const;
    /// The patches since the device last asked, in the order written.
    std::vector<Patch> TakePatches() const { return std::exchange(_patches, {}); }
    const Revision& CurrentRevision() const { return _revision; }

private:
    int _width = 0;
    int _height = 0;
    mutable Bitmap _pixels;
    mutable bool _hasPixels = true;
    mutable std::vector<Patch> _patches;
    Revision _revision;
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
