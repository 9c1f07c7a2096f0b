/*
 * Rasterises glyphs on demand and keeps where each one lies in the shared texture pages. A caller
 * first rounds its size with EmPixelsFor and then passes the result to Find, which looks the glyph
 * up and calls Draw only on a miss. The map is valid for one generation of the pages and is
 * emptied when that number changes.
 */
#include "engine/ui/text/GlyphCache.h"

#include "engine/render/TexturePages.h"

namespace Engine::GlyphCache {
namespace {

// Must stay in ascending order, as EmPixelsFor searches it by bisection.
constexpr std::array EmSizes{16, 22, 30, 40, 54, 72, 96, 128, 176};

/// Glyphs do not lie on whole pixels, and stay sharp there only when drawn a little too large.
constexpr float Oversampling = 1.35f;
constexpr float GrowStepsPerPixel = 8;
constexpr int ClearRim = 1;

struct Key {
    const Typeface* face;
    std::uint32_t glyph;
    int emPixels;
    int growSteps;

    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const
    {
        return std::hash<const void*>()(key.face) ^
               ((std::size_t{key.glyph} * 257 + key.emPixels) * 263 + key.growSteps);
    }
};

/// Of this generation of the pages, which also ends with the typefaces of one engine.
std::unordered_map<Key, Picture, KeyHash> pictures;
int picturesGeneration = 0;

Picture Draw(const Key& key)
{
    const Typeface::Bitmap glyph = key.face->Rasterise(
        key.glyph, key.emPixels, static_cast<float>(key.growSteps) / GrowStepsPerPixel);
    // The empty picture is stored too, so a blank glyph is not rasterised again.
    if (glyph.coverage.empty())
        return {};

    Bitmap white(glyph.width + 2 * ClearRim, glyph.height + 2 * ClearRim);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const std::uint8_t coverage = glyph.coverage[y * glyph.width + x];
            // Coverage goes into all four channels, which is white with its alpha already
            // multiplied in.
            white.At(x + ClearRim, y + ClearRim) = {coverage, coverage, coverage, coverage};
        }
    }
    // The y axis points up here, so the lower edge is the top less the glyph's height and the rim.
    const Vec2 bottomLeft = glyph.topLeft - Vec2(ClearRim, glyph.height + ClearRim);
    const auto em = static_cast<float>(key.emPixels);
    return {TexturePages::Shared().Add(white),
            {bottomLeft / em, Vec2(white.Width(), white.Height()) / em}};
}

} // namespace

int EmPixelsFor(float screenPixels)
{
    // 20 screen pixels become 27 and pick 30; 140 become 189, which is past the end, and get 176.
    const auto found = std::ranges::lower_bound(EmSizes, CeilToInt(screenPixels * Oversampling));
    return found == EmSizes.end() ? EmSizes.back() : *found;
}

const Picture& Find(const Typeface& face, std::uint32_t glyph, int emPixels, float grow)
{
    // Thickness is rounded to eighths of a pixel so that nearly equal values share a picture: 0.05
    // em at 40 pixels is 2 pixels, or 16 steps.
    const Key key{&face, glyph, emPixels,
                  RoundToInt(grow * static_cast<float>(emPixels) * GrowStepsPerPixel)};
    if (const int generation = TexturePages::Shared().Generation();
        generation != picturesGeneration) {
        pictures.clear();
        picturesGeneration = generation;
    }
    const auto [entry, isNew] = pictures.try_emplace(key);
    if (isNew)
        entry->second = Draw(key);
    // The reference survives later insertions, but not the clearing above, so it should not be
    // kept between draws.
    return entry->second;
}

} // namespace Engine::GlyphCache
