#pragma once

#include "engine/content/Asset.h"
#include "engine/render/Texture.h"

#include <map>

namespace Engine {

/// The edges of a sliced picture that keep their size, in the picture's own units.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

/// A picture from an .svg or .png file. Its own units are the drawing's width and height, or the
/// PNG's pixels. A drawing is turned into pixels at the size at which it is shown, so it is sharp
/// on any screen; the results share a few large textures.
///
/// The root element of a drawing may say `data-border="left bottom right top"` (or one number for
/// all four) and `data-pivot="x y"`.
class Sprite final : public Asset {
public:
    /// How many of a sprite's own units make one unit of the world.
    static constexpr float UnitsPerWorldUnit = 100;

    /// Both throw std::runtime_error for data that is not a picture.
    void LoadSvg(std::string text);
    void LoadPng(std::string_view bytes);

    Vec2 NativeSize() const { return _nativeSize; }
    const SpriteBorder& Border() const { return _border; }
    /// From (0, 0) at the bottom left to (1, 1).
    Vec2 Pivot() const { return _pivot; }

    /// The picture, sharp when one of its units covers `scale` pixels of the screen.
    TextureRegion Region(float scale = 1) const;
    /// Loading reads only a picture's size, and it is drawn when first shown: this draws it now,
    /// throwing std::runtime_error as loading does for a picture that is damaged past its header.
    void CheckPicture() const;

private:
    int LevelFor(float scale) const;

    Vec2 _nativeSize;
    SpriteBorder _border;
    Vec2 _pivot{0.5f};
    std::string _svg;
    /// The file's bytes, kept to add the picture to the pages again when they are cleared.
    std::string _png;
    /// Level n is drawn at 2 to the power of n / 2 pixels a unit, in this generation of the pages.
    mutable std::map<int, TextureRegion> _levels;
    mutable int _generation = -1;
};

} // namespace Engine
