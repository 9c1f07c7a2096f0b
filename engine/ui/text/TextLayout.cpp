#include "engine/ui/text/TextLayout.h"

#include "engine/render/Texture.h"
#include "engine/render/TexturePages.h"

/// Pictures of glyphs, made when they are first drawn. They share the sprites' pages, so that a
/// screen of images and text is one draw.
namespace Engine::GlyphCache {

struct Picture {
    TextureRegion region; ///< Without a texture for a glyph that shows nothing.
    Rect bounds;          ///< Ems from the pen.
};

/// The size at which to draw glyphs that cover `screenPixels` to the em. There are only a few, so
/// that text that grows or shrinks does not fill the pages.
int EmPixelsFor(float screenPixels);

/// `grow` thickens the glyph on every side, in ems.
const Picture& Find(const Typeface& face, std::uint32_t glyph, int emPixels, float grow);

} // namespace Engine::GlyphCache

namespace Engine {
namespace {

constexpr float ShrinkStep = 0.96f;
constexpr float WidthToleranceEms = 0.01f;

/// A line has blank room above and below its letters, which may stand out of the box.
constexpr float BlankEms = 0.25f;

struct Attempt {
    float size = 0;
    ShapedText::Lines lines;
    bool fits = false;
};

Attempt TrySize(const ShapedText& text, const TextLayout::Request& request, float size)
{
    const auto limit = [&](float length) {
        return length > 0 ? length / size : std::numeric_limits<float>::max();
    };
    Attempt attempt{size, text.BreakIntoLines(limit(request.wrap ? request.box.size.x : 0))};
    attempt.fits = !attempt.lines.splitsWord &&
                   attempt.lines.size.x - WidthToleranceEms <= limit(request.box.size.x) &&
                   attempt.lines.size.y - BlankEms <= limit(request.box.size.y);
    return attempt;
}

} // namespace

TextLayout TextLayout::Arrange(const ShapedText& text, const Request& request)
{
    const float smallest = std::max(request.smallestSize, 1.0f);
    Attempt best = TrySize(text, request, std::max(request.size, 1.0f));
    while (!best.fits && best.size > smallest)
        best = TrySize(text, request, std::max(best.size * ShrinkStep, smallest));

    const Vec2 extent = best.lines.size * best.size;
    TextLayout layout{
        .size = best.size,
        .overflows = !best.fits,
        .bounds = {request.box.min + (request.box.size - extent) * request.alignment, extent}};
    for (const ShapedText::Line& line : best.lines.lines) {
        Vec2 pen(layout.bounds.min.x + (extent.x - line.width * best.size) * request.alignment.x,
                 layout.bounds.Max().y - line.baseline * best.size);
        for (int i = line.begin; i < line.end; ++i) {
            layout.pens.push_back(pen);
            pen.x += text.Pieces()[i].advance * best.size;
        }
    }
    return layout;
}

namespace {

/// One coat of every glyph.
struct Coat {
    float grow = 0;
    Vec2 offset;
    Color color;
    bool takesTagColors = false;
};

void PaintCoat(Painter& painter, const ShapedText& text, const TextLayout& layout, const Coat& coat)
{
    for (std::size_t i = 0; i < layout.pens.size(); ++i) {
        const ShapedText::Piece& piece = text.Pieces()[i];
        if (!piece.face)
            continue;
        const float em = layout.size * piece.scale;
        const GlyphCache::Picture& picture =
            GlyphCache::Find(*piece.face, piece.glyph,
                             GlyphCache::EmPixelsFor(em * painter.PixelsPerUnit()), coat.grow);
        if (!picture.region.texture)
            continue;
        const Vec2 origin = layout.pens[i] + piece.offset * layout.size + coat.offset * em;
        const Color color = coat.takesTagColors && piece.color
                                ? piece.color->WithAlpha(piece.color->a * coat.color.a)
                                : coat.color;
        painter.AddPicture({origin + picture.bounds.min * em, picture.bounds.size * em},
                           picture.region, color);
    }
}

void PaintSprites(Painter& painter, const ShapedText& text, const TextLayout& layout, float alpha)
{
    for (std::size_t i = 0; i < layout.pens.size(); ++i) {
        const ShapedText::Piece& piece = text.Pieces()[i];
        if (!piece.sprite)
            continue;
        const Rect ems = ShapedText::SpriteBounds(piece);
        const Rect bounds{layout.pens[i] + ems.min * layout.size, ems.size * layout.size};
        const float scale = bounds.size.y / piece.sprite->NativeSize().y;
        painter.AddPicture(bounds, piece.sprite->Region(scale * painter.PixelsPerUnit()),
                           Color().WithAlpha(alpha));
    }
}

} // namespace

void PaintLayout(Painter& painter, const ShapedText& text, const TextLayout& layout,
                 const TextStyle& style, Color color)
{
    // Outlines overlap each other and show through fading letters, so they fade faster.
    const float backAlpha = color.a * color.a * painter.Alpha();
    const auto behind = [&](Color coat) { return coat.WithAlpha(coat.a * backAlpha); };
    const float outerGrow = style.weight + style.outline;

    if (style.shadow != Vec2(0))
        PaintCoat(painter, text, layout, {outerGrow, style.shadow, behind(style.shadowColor)});
    if (style.outline > 0)
        PaintCoat(painter, text, layout, {outerGrow, {}, behind(style.outlineColor)});
    PaintCoat(painter, text, layout, {style.weight, {}, color, true});
    PaintSprites(painter, text, layout, color.a);
}

} // namespace Engine

namespace Engine::GlyphCache {
namespace {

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
    if (glyph.coverage.empty())
        return {};

    Bitmap white(glyph.width + 2 * ClearRim, glyph.height + 2 * ClearRim);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const std::uint8_t coverage = glyph.coverage[y * glyph.width + x];
            white.At(x + ClearRim, y + ClearRim) = {coverage, coverage, coverage, coverage};
        }
    }
    const Vec2 bottomLeft = glyph.topLeft - Vec2(ClearRim, glyph.height + ClearRim);
    const auto em = static_cast<float>(key.emPixels);
    return {TexturePages::Shared().Add(white),
            {bottomLeft / em, Vec2(white.Width(), white.Height()) / em}};
}

} // namespace

int EmPixelsFor(float screenPixels)
{
    const auto found = std::ranges::lower_bound(EmSizes, CeilToInt(screenPixels * Oversampling));
    return found == EmSizes.end() ? EmSizes.back() : *found;
}

const Picture& Find(const Typeface& face, std::uint32_t glyph, int emPixels, float grow)
{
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
    return entry->second;
}

} // namespace Engine::GlyphCache
