/*
 * Draws laid-out text as layers of textured rectangles. Each layer walks the pens and the text's
 * pieces by the same index, so the layout must come from that very text. A glyph goes from its pen
 * to a cached picture chosen by pixel size and growth, then to the painter. Inline sprites come
 * last, in one layer with no shadow or outline.
 */
#include "engine/ui/text/TextPainting.h"

#include "engine/ui/text/GlyphCache.h"

namespace Engine {
namespace {

/// One coat of every glyph.
struct Coat {
    // In ems of the piece, like the offset, so both shrink with a piece of smaller scale.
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
        // With a layout size of 32 and a piece scale of 0.5 the em is 16, so a shadow offset of
        // 0.1 moves this glyph 1.6 units. The piece's own offset is scaled by the layout size
        // alone.
        const float em = layout.size * piece.scale;
        const GlyphCache::Picture& picture =
            GlyphCache::Find(*piece.face, piece.glyph,
                             GlyphCache::EmPixelsFor(em * painter.PixelsPerUnit()), coat.grow);
        if (!picture.region.texture)
            continue;
        const Vec2 origin = layout.pens[i] + piece.offset * layout.size + coat.offset * em;
        // A tag replaces the colour but still fades with the text: alphas of 0.5 and 0.5 give
        // 0.25. Coats behind the letters ignore tags.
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
        // The region is chosen by drawn size: 16 units from a native height of 64 is 0.25, and at
        // 2 pixels per unit 0.5 is asked for.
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
    // The outline starts outside the thickened stroke: weight 0.02 and outline 0.05 grow by 0.07,
    // of which the letters cover 0.02 again.
    const float outerGrow = style.weight + style.outline;

    if (style.shadow != Vec2(0))
        PaintCoat(painter, text, layout, {outerGrow, style.shadow, behind(style.shadowColor)});
    if (style.outline > 0)
        PaintCoat(painter, text, layout, {outerGrow, {}, behind(style.outlineColor)});
    PaintCoat(painter, text, layout, {style.weight, {}, color, true});
    PaintSprites(painter, text, layout, color.a);
}

} // namespace Engine
