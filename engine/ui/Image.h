#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Where the filled share of an image starts. The radial ones start at twelve o'clock.
enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };
ENGINE_ENUM(Fill, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise)

/// Shows a sprite, or without one a plain colour. A sprite that has a border is sliced: its
/// corners keep their size.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    Sprite* CurrentSprite() const { return _sprite; }
    void SetSprite(Sprite* sprite);
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    /// The share that is shown, from 0 to 1.
    float FillAmount() const { return _amount; }
    void SetFillAmount(float amount) { _amount = Clamp01(amount); }

    bool KeepsAspect() const { return _keepAspect; }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Paint(Painter& painter) const override;

private:
    Rect PictureBounds(const Sprite* sprite) const;

    Handle<Sprite> _sprite;
    /// Makes a gradient from the tint at the top. The tint's alpha multiplies it too.
    std::optional<Color> _bottomColor;
    Fill _fill = Fill::FromLeft;
    float _amount = 1;
    float _borderScale = 1;
    bool _keepAspect = false;
    bool _flipX = false;
};

} // namespace Engine
