/*
 * Builds tweens for interface elements, each from a getter and a setter of its target, so that the
 * change goes through the element's own setter.
 */
#pragma once

#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

/// Tweens of interface elements. Scale and rotation are those of any object.
namespace Engine::Tweens {

inline Tween MoveAnchored(AnchoredRect* rect, Vec2 to, float seconds)
{
    return Property(rect, &AnchoredRect::AnchoredPosition, &AnchoredRect::SetAnchoredPosition, to,
                    seconds);
}

// The accessors are template arguments here, unlike in the other tweens, and the coordinate picks
// the axis that the target value is for.
inline Tween MoveAnchored(AnchoredRect* rect, Coordinate coordinate, float to, float seconds)
{
    return OneCoordinate<&AnchoredRect::AnchoredPosition, &AnchoredRect::SetAnchoredPosition>(
        rect, coordinate, to, seconds);
}

inline Tween Tint(Graphic* graphic, Color to, float seconds)
{
    return Property(graphic, &Graphic::Tint, &Graphic::SetTint, to, seconds);
}

inline Tween Fade(Graphic* graphic, float toAlpha, float seconds)
{
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, toAlpha, seconds);
}

// The pointer's type chooses between this and the Graphic overload, so a bare nullptr would be
// ambiguous.
inline Tween Fade(Group* group, float toAlpha, float seconds)
{
    return Property(group, &Group::Alpha, &Group::SetAlpha, toAlpha, seconds);
}

inline Tween FillTo(Image* image, float amount, float seconds)
{
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

} // namespace Engine::Tweens
