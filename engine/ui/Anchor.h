#pragma once

#include "engine/base/Math.h"
#include "engine/content/Enum.h"

namespace Engine {

/// A place in a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// From (0, 0) at the bottom left to (1, 1).
Vec2 FractionOf(Align align);

/// The usual ways to tie a rectangle to its parent: at a place, along a line, or all over.
// clang-format off
enum class Anchor {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    StretchTop, StretchMiddle, StretchBottom, StretchLeft, StretchCenter, StretchRight, Stretch
};
// clang-format on
ENGINE_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
            StretchTop, StretchMiddle, StretchBottom, StretchLeft, StretchCenter, StretchRight,
            Stretch)

/// The anchor's corners as fractions of the parent.
Rect FractionsOf(Anchor anchor);

/// Takes `insets` (left, bottom, right, top) off a rectangle.
Rect Inset(const Rect& rect, Vec4 insets);

} // namespace Engine
