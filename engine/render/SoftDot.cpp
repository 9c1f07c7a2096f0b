/*
 * Draws the dot on the CPU and hands out its place in the shared pages, drawing it again only when
 * the pages' generation has changed.
 */
#include "engine/render/SoftDot.h"

#include "engine/render/TexturePages.h"

namespace Engine {

namespace {

constexpr int Side = 64;
constexpr float SolidRadius = 0.45f;

Bitmap DrawDot()
{
    Bitmap dot(Side, Side);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const float radius = glm::length(Vec2(x, y) / (Side - 1.0f) * 2.0f - 1.0f);
            // Opaque up to 0.45, half at 0.725 and clear from 1 on, so the corners, at about 1.41,
            // stay empty.
            const float alpha = 1 - glm::smoothstep(SolidRadius, 1.0f, radius);
            dot.At(x, y) = Pixel::From(Color{}.WithAlpha(alpha)).Premultiplied();
        }
    }
    return dot;
}

} // namespace

TextureRegion SoftDot()
{
    // Drawn again for each generation of the pages.
    static std::pair<int, TextureRegion> made{-1, {}};
    TexturePages& pages = TexturePages::Shared();
    if (made.first != pages.Generation())
        made = {pages.Generation(), pages.Add(DrawDot())};
    return made.second;
}

} // namespace Engine
