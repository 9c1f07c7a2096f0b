/*
 * Packs small pictures side by side on shelves of shared pages, and gives large ones a texture of
 * their own. Add picks a shelf, writes the picture there and returns its region, which points into
 * a texture owned here and so holds only until Clear. Clear raises the generation, by which
 * holders of regions can tell that they must add their pictures again.
 */
#include "engine/render/TexturePages.h"

namespace Engine {

namespace {

constexpr int PageSide = 1024;
constexpr int MaxPackedSide = 512;
constexpr int ShelfHeightStep = 16;
constexpr int SoftDotSide = 64;
constexpr float SoftDotSolidRadius = 0.45f;

// Repeats the edge pixels one deep all round, so that filtering at a picture's edge does not blend
// in its neighbour on the page.
Bitmap WithRim(const Bitmap& picture)
{
    Bitmap rimmed(picture.Width() + 2, picture.Height() + 2);
    for (int y = 0; y < rimmed.Height(); ++y) {
        for (int x = 0; x < rimmed.Width(); ++x)
            rimmed.At(x, y) = picture.At(Clamp(x - 1, 0, picture.Width() - 1),
                                         Clamp(y - 1, 0, picture.Height() - 1));
    }
    return rimmed;
}

Bitmap DrawSoftDot()
{
    Bitmap dot(SoftDotSide, SoftDotSide);
    for (int y = 0; y < SoftDotSide; ++y) {
        for (int x = 0; x < SoftDotSide; ++x) {
            const float radius = glm::length(Vec2(x, y) / (SoftDotSide - 1.0f) * 2.0f - 1.0f);
            const float alpha = 1 - glm::smoothstep(SoftDotSolidRadius, 1.0f, radius);
            dot.At(x, y) = Pixel::From(Color{}.WithAlpha(alpha)).Premultiplied();
        }
    }
    return dot;
}

} // namespace

TexturePages& TexturePages::Shared()
{
    static TexturePages pages;
    return pages;
}

void TexturePages::Clear()
{
    _textures.clear();
    _shelves.clear();
    // These regions point into the textures just destroyed; emptied, they are made again at the
    // next request.
    _white = {};
    _softDot = {};
    ++_generation;
}

TextureRegion TexturePages::Add(const Bitmap& picture)
{
    // An empty picture has no edge pixels for the rim to repeat, so a single blank pixel takes its
    // place.
    if (std::min(picture.Width(), picture.Height()) == 0)
        return Add(Bitmap(1, 1));
    if (std::max(picture.Width(), picture.Height()) > MaxPackedSide)
        return {&NewTexture(picture), {0, 1}, {1, 0}};

    const Bitmap rimmed = WithRim(picture);
    Shelf& shelf = ShelfFor(rimmed.Width(), rimmed.Height());
    // Steps over the rim, which stays outside the region. A picture 64 wide on a fresh shelf spans
    // 1 to 65 and uses up 66.
    const Vec2 topLeft(shelf.usedWidth + 1, shelf.top + 1);
    shelf.page->Write(rimmed, shelf.usedWidth, shelf.top);
    shelf.usedWidth += rimmed.Width();
    return {shelf.page, (topLeft + Vec2(0, picture.Height())) / float{PageSide},
            (topLeft + Vec2(picture.Width(), 0)) / float{PageSide}};
}

TextureRegion TexturePages::White()
{
    if (!_white.texture)
        _white = Add(Bitmap(2, 2, {255, 255, 255, 255}));
    return _white;
}

TextureRegion TexturePages::SoftDot()
{
    if (!_softDot.texture)
        _softDot = Add(DrawSoftDot());
    return _softDot;
}

TexturePages::Shelf& TexturePages::ShelfFor(int width, int height)
{
    // Rounds up to a step: 66 becomes 80, which may then go on shelves from 80 to 120 high. The
    // upper limit keeps low pictures from wasting tall shelves.
    const int shelfHeight = (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    for (Shelf& shelf : _shelves) {
        const bool suitsHeight = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
        if (suitsHeight && shelf.usedWidth + width <= PageSide)
            return shelf;
    }

    // With no shelf yet, the top counts as a full page, so the test below fails and never reads
    // the last of an empty list. New shelves go only below the newest one.
    const int top = _shelves.empty() ? PageSide : _shelves.back().top + _shelves.back().height;
    if (top + shelfHeight <= PageSide)
        return _shelves.emplace_back(Shelf{_shelves.back().page, top, shelfHeight});
    return _shelves.emplace_back(Shelf{&NewTexture(Bitmap(PageSide, PageSide)), 0, shelfHeight});
}

Texture& TexturePages::NewTexture(Bitmap pixels)
{
    // Each texture is allocated by itself, so pointers in shelves and regions stay good as the
    // list grows.
    return *_textures.emplace_back(std::make_unique<Texture>(std::move(pixels)));
}

} // namespace Engine
