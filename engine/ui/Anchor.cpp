/*
 * Turns alignments and anchors into fractions from 0 to 1, and shrinks rectangles by insets.
 */
#include "engine/ui/Anchor.h"

namespace Engine {

Vec2 FractionOf(Align align)
{
    const int index = static_cast<int>(align);
    // Index 5 gives column 2 and row 1, so the result is (1, 0.5); index 0 lies at the top left,
    // (0, 1).
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

Rect FractionsOf(Anchor anchor)
{
    switch (anchor) {
    case Anchor::StretchTop:
        return {{0, 1}, {1, 0}};
    case Anchor::StretchMiddle:
        return {{0, 0.5f}, {1, 0}};
    case Anchor::StretchBottom:
        return {{0, 0}, {1, 0}};
    case Anchor::StretchLeft:
        return {{0, 0}, {0, 1}};
    case Anchor::StretchCenter:
        return {{0.5f, 0}, {0, 1}};
    case Anchor::StretchRight:
        return {{1, 0}, {0, 1}};
    case Anchor::Stretch:
        return {{0, 0}, {1, 1}};
    default:
        // Anchors outside the stretch cases must share their numbers with Align; the empty size
        // makes them a point.
        return {FractionOf(static_cast<Align>(anchor)), {}};
    }
}

Rect Inset(const Rect& rect, Vec4 insets)
{
    const Vec2 bottomLeft(insets[0], insets[1]);
    const Vec2 topRight(insets[2], insets[3]);
    // Insets larger than the rectangle leave a size of zero, not a negative one.
    return {rect.min + bottomLeft, glm::max(rect.size - bottomLeft - topRight, Vec2(0))};
}

} // namespace Engine
