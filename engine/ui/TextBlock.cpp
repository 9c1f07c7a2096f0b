/*
 * Prepares text on demand in two cached stages: Shaped depends on the text and style, and Arranged
 * fits that result into the box. Setters go through ForgetChangedShape, which drops the cache only
 * when its key no longer matches. A change of box, alignment or wrapping needs no notice, because
 * Arranged compares its request at each use.
 */
#include "engine/ui/TextBlock.h"

#include "engine/content/Content.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {
namespace {

constexpr float CaretWidthEms = 0.07f;

/// Everything on which the shaping depends.
using ShapeKey = std::tuple<std::string, bool, std::string, float, float, float, float>;

// The outline is left out, so changing it keeps the shaping. A style field that affects shaping
// has to be added here, or stale text stays in the cache.
ShapeKey KeyOf(const std::string& text, bool rich, const TextStyle& style)
{
    return {
        text, rich, style.font, style.size, style.weight, style.letterSpacing, style.lineSpacing};
}

} // namespace

struct TextBlock::Cache {
    ShapeKey key;
    ShapedText shaped;
    std::optional<TextLayout::Request> request;
    TextLayout layout;
};

// Both are defined here because unique_ptr can destroy a Cache only where that type is complete.
TextBlock::TextBlock() = default;
TextBlock::~TextBlock() = default;

void TextBlock::SetText(std::string text)
{
    if (text == _text)
        return;
    _text = std::move(text);
    ForgetChangedShape();
}

void TextBlock::SetStyle(const std::string& name)
{
    TakeStyle(name);
    if (!_unknownStyle.empty())
        Content::ReportMissing("text style", std::exchange(_unknownStyle, {}));
    ForgetChangedShape();
}

void TextBlock::TakeStyle(const std::string& name)
{
    const TextStyle* style = Content::Find<TextStyle>("TextStyles#" + name);
    if (!style) {
        // The old style stays in force. SetStyle reports the name at once; otherwise it waits for
        // FindStyleProblem.
        _unknownStyle = name;
        return;
    }
    _style = *style;
    OnStyleChosen(_style);
}

std::string TextBlock::FindStyleProblem() const
{
    return _unknownStyle.empty() ? "" : fmt::format("no text style is named '{}'", _unknownStyle);
}

void TextBlock::SetFontSize(float size)
{
    _style.size = size;
    ForgetChangedShape();
}

void TextBlock::SetFont(std::string family)
{
    _style.font = std::move(family);
    ForgetChangedShape();
}

void TextBlock::SetLineSpacing(float factor)
{
    _style.lineSpacing = factor;
    ForgetChangedShape();
}

void TextBlock::SetRich(bool rich)
{
    _rich = rich;
    ForgetChangedShape();
}

void TextBlock::ForgetChangedShape()
{
    if (_cache && _cache->key != KeyOf(_text, _rich, _style))
        _cache.reset();
    OnTextChanged();
}

TextBlock::Cache& TextBlock::Shaped() const
{
    if (!_cache) {
        const RichText text = _rich ? RichText::Parse(_text, _style.size) : RichText::Plain(_text);
        _cache = std::make_unique<Cache>(Cache{KeyOf(_text, _rich, _style), {text, _style}});
    }
    return *_cache;
}

const TextBlock::Cache& TextBlock::Arranged() const
{
    // The fourth value is the smallest size allowed: 40 with a shrink of 0.6 gives 24.
    const TextLayout::Request request{Box(), FractionOf(_align), _style.size, _style.size * _shrink,
                                      _wrap};
    Cache& cache = Shaped();
    if (cache.request != request) {
        cache.request = request;
        cache.layout = TextLayout::Arrange(cache.shaped, request);
    }
    return cache;
}

float TextBlock::ShownFontSize() const
{
    return Arranged().layout.size;
}

Rect TextBlock::TextBounds() const
{
    return Arranged().layout.bounds;
}

bool TextBlock::Overflows() const
{
    return Arranged().layout.overflows;
}

Vec2 TextBlock::Measure(float width) const
{
    // Shaped text is measured in ems, so a width of 200 at size 40 is a limit of 5, and the result
    // is scaled back by the size.
    const float limit =
        _wrap && width > 0 ? width / _style.size : std::numeric_limits<float>::max();
    return Shaped().shaped.BreakIntoLines(limit).size * _style.size;
}

void TextBlock::PaintText(Painter& painter, Color color) const
{
    const Cache& cache = Arranged();
    PaintLayout(painter, cache.shaped, cache.layout, _style, color);
}

Rect TextBlock::CaretBounds(int character) const
{
    const Cache& cache = Arranged();
    const float em = cache.layout.size;
    const std::vector<ShapedText::Piece>& pieces = cache.shaped.Pieces();

    const Rect box = Box();
    const Vec2 alignment = FractionOf(_align);
    // Empty text has no pens, so the caret is aligned in the box like a line one em high.
    Vec2 pen =
        box.min + (box.size - Vec2(0, em)) * alignment + Vec2(0, ShapedText::Descent * em / 2);
    if (!pieces.empty())
        pen = cache.layout.pens.front();
    // Stops behind the last piece before the character, so at a line break the caret stays at the
    // end of the upper line.
    for (std::size_t i = 0; i < pieces.size() && pieces[i].character < character; ++i)
        pen = cache.layout.pens[i] + Vec2(pieces[i].advance * em, 0);
    return {pen - Vec2(0, ShapedText::Descent * em / 2), Vec2(CaretWidthEms, 1) * em};
}

} // namespace Engine
