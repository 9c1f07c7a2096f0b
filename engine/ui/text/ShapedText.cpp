/*
 * Shapes a styled text once and breaks it into lines as often as needed. The constructor turns
 * each span into pieces, glyphs through AddText and pictures through AddSprite, with lengths in
 * ems. BreakIntoLines then only adds up advances, so a layout can try many sizes cheaply. Pieces
 * and characters are not numbered alike, because a glyph may stand for several characters or share
 * one; each piece therefore names its character. The rules for where a line may start are at the
 * end and run only when a line is too long.
 */
#include "engine/ui/text/ShapedText.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/ui/text/TextStyle.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>

namespace Engine {
namespace {

constexpr float SpriteHeight = 1.15f;
constexpr float SpriteGap = 0.06f;
constexpr float WidthTolerance = 0.001f;

bool IsBlank(char32_t character)
{
    return character == U' ' || character == U'\n' || character == U'\u3000';
}

bool IsControl(char32_t character)
{
    return character < U' ';
}

// Besides combining marks this takes in format characters, such as the zero-width joiner, which
// also belong to their neighbours.
bool IsMark(char32_t character)
{
    return (U_GET_GC_MASK(static_cast<UChar32>(character)) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0;
}

} // namespace

ShapedText::ShapedText(const RichText& text, const TextStyle& style)
    : _characters(text.characters), _lineSpacing(style.lineSpacing)
{
    // A tab would otherwise count as a control character and take no room. One character replaces
    // one, so the spans' indices still hold.
    std::ranges::replace(_characters, U'\t', U' ');
    for (const RichText::Span& span : text.spans) {
        if (span.sprite.empty())
            AddText(span, style);
        else
            AddSprite(span);
    }
}

void ShapedText::AddSprite(const RichText::Span& span)
{
    Piece piece{
        .sprite = Content::Load<Sprite>(span.sprite), .character = span.begin, .scale = span.scale};
    // A sprite that does not load leaves no piece, and the text closes up over it.
    if (!piece.sprite)
        return;
    piece.advance = SpriteBounds(piece).size.x + 2 * SpriteGap * span.scale;
    _pieces.push_back(piece);
}

Rect ShapedText::SpriteBounds(const Piece& piece)
{
    // Every sprite is made 1.15 em high and centred between ascent and descent: its lower edge is
    // at (0.97 - 0.23 - 1.15) / 2 = -0.205 em. A picture of 64 by 32 becomes 2.3 em wide and, with
    // a gap on both sides, advances 2.42 em.
    const Vec2 native = piece.sprite->NativeSize();
    const Vec2 size = native * (SpriteHeight / native.y);
    return {Vec2(SpriteGap, (Ascent - Descent - size.y) / 2) * piece.scale, size * piece.scale};
}

void ShapedText::AddText(const RichText::Span& span, const TextStyle& style)
{
    // Weight thickens a glyph on both sides, so it counts twice; otherwise heavy letters would run
    // into each other.
    const float spacing = style.letterSpacing + 2 * style.weight;
    for (int begin = span.begin, end = 0; begin < span.end; begin = end) {
        end = begin + 1;
        // A line end gets a piece without face or advance, so that FindLineEnd can find it among
        // the pieces.
        if (IsControl(_characters[begin])) {
            _pieces.push_back({.character = begin, .scale = span.scale});
            continue;
        }
        const Typeface& face = Typeface::For(_characters[begin], style.font);
        // A mark stays in the run even if another typeface would be chosen for it alone, since it
        // must be shaped together with its letter.
        const auto continuesRun = [&](char32_t next) {
            return !IsControl(next) && (IsMark(next) || &Typeface::For(next, style.font) == &face);
        };
        while (end < span.end && continuesRun(_characters[end]))
            ++end;
        for (const Typeface::Glyph& glyph : face.Shape(_characters, begin, end)) {
            // A mark has no advance: it steps back over the spacing of the letter that carries it.
            const bool isMark = glyph.advance == 0;
            _pieces.push_back(
                {.face = &face,
                 .glyph = glyph.index,
                 .character = glyph.character,
                 .scale = span.scale,
                 .color = span.color,
                 .advance = isMark ? 0 : (glyph.advance + spacing) * span.scale,
                 .offset =
                     (glyph.offset + Vec2((isMark ? -spacing : spacing) / 2, 0)) * span.scale});
        }
    }
}

// Each line is as high as its largest piece. With two lines of scale 1 and a line spacing of 1 the
// baselines are at 0.97 and 0.97 + 0.23 + 0.97 = 2.17, and the text is 2.4 high. Line spacing does
// not move the first line. An empty text has no lines, and a final line end adds no empty one.
ShapedText::Lines ShapedText::BreakIntoLines(float maxWidth) const
{
    Lines result;
    float descent = 0;
    // FindLineEnd always returns more than begin, which is what ends this loop.
    for (int begin = 0, end = 0; begin < std::ssize(_pieces); begin = end) {
        end = FindLineEnd(begin, maxWidth, result.splitsWord);
        Line line{begin, end};
        float pen = 0;
        float scale = 0;
        for (int i = begin; i < end; ++i) {
            pen += _pieces[i].advance;
            scale = std::max(scale, _pieces[i].scale);
            // The width stops at the last visible piece, so trailing blanks do not shift centred
            // or right-aligned lines.
            if (!IsBlank(CharacterOf(i)))
                line.width = pen;
        }
        line.baseline = result.lines.empty() ? Ascent * scale
                                             : result.lines.back().baseline +
                                                   (descent + Ascent * scale) * _lineSpacing;
        descent = Descent * scale;
        result.size = {std::max(result.size.x, line.width), line.baseline + descent};
        result.lines.push_back(line);
    }
    return result;
}

int ShapedText::FindLineEnd(int begin, float maxWidth, bool& splitsWord) const
{
    float pen = 0;
    for (int i = begin; i < std::ssize(_pieces); ++i) {
        if (CharacterOf(i) == U'\n')
            return i + 1;
        pen += _pieces[i].advance;
        const bool startsCluster = i > begin && _pieces[i].character != _pieces[i - 1].character;
        // Blanks may hang over the edge, and glyphs of one character are not parted, so the search
        // goes on to the next visible character.
        if (pen <= maxWidth + WidthTolerance || IsBlank(CharacterOf(i)) || !startsCluster)
            continue;
        // With advances of 0.5 and a width of 2, "to be" grows too long at the "e"; stepping back
        // finds the "b", and the line ends after the space.
        for (int start = i; start > begin; --start) {
            if (MayStartLine(start))
                return start;
        }
        // Only ever set here, so one split word marks the whole text; TextLayout then counts the
        // attempt as not fitting and tries a smaller size.
        splitsWord = true;
        return i;
    }
    return static_cast<int>(_pieces.size());
}

// Looks at the piece before, so it must not be asked about piece 0; FindLineEnd only asks about
// pieces after the line's first.
bool ShapedText::MayStartLine(int piece) const
{
    // Breaks depend on the characters and not on the width, so they are kept for later attempts at
    // other sizes.
    if (_breaks.empty())
        _breaks = FindLineBreaks(_characters);
    const int character = _pieces[piece].character;
    // An icon belongs to the number beside it.
    const bool followsSprite = static_cast<bool>(_pieces[piece - 1].sprite);
    return _breaks[character] && character != _pieces[piece - 1].character && !followsSprite;
}

namespace {

icu::BreakIterator& Breaker()
{
    static const std::unique_ptr<icu::BreakIterator> breaker = [] {
        // Must start as no error, because ICU functions do nothing when they are handed a failure.
        UErrorCode error = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), error));
        if (U_FAILURE(error))
            throw std::runtime_error(fmt::format("No line-break rules: {}", u_errorName(error)));
        return made;
    }();
    return *breaker;
}

bool IsInsideKoreanWord(UChar32 before, UChar32 after)
{
    const auto isHangul = [](UChar32 c) { return ublock_getCode(c) == UBLOCK_HANGUL_SYLLABLES; };
    // A syllable also holds on to a Latin letter or digit after it, and to any visible character
    // before it, so only a space or a following sign leaves room for a break.
    return (isHangul(before) && u_isalnum(after)) || (isHangul(after) && u_isgraph(before));
}

/// Japanese may break between any two kana, but a name in katakana reads badly when it is split.
/// The middle dot between its words still lets it break.
bool IsInsideKatakanaWord(UChar32 before, UChar32 after)
{
    constexpr UChar32 MiddleDot = 0x30FB;
    const auto isKatakana = [](UChar32 c) {
        const UBlockCode block = ublock_getCode(c);
        // The dot lies in the katakana block itself, so it has to be excluded by value.
        return c != MiddleDot &&
               (block == UBLOCK_KATAKANA || block == UBLOCK_KATAKANA_PHONETIC_EXTENSIONS);
    };
    return isKatakana(before) && isKatakana(after);
}

} // namespace

std::vector<bool> FindLineBreaks(std::u32string_view text)
{
    const auto* characters = reinterpret_cast<const UChar32*>(text.data());
    const auto utf16 = icu::UnicodeString::fromUTF32(characters, static_cast<int>(text.size()));
    icu::BreakIterator& breaker = Breaker();
    breaker.setText(utf16);

    std::vector<bool> breaks(text.size());
    int offset = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        // Keeps the UTF-16 offset in step with the character index, as characters beyond U+FFFF
        // take two units.
        offset += U16_LENGTH(characters[i - 1]);
        breaks[i] = breaker.isBoundary(offset) &&
                    !IsInsideKoreanWord(characters[i - 1], characters[i]) &&
                    !IsInsideKatakanaWord(characters[i - 1], characters[i]);
    }
    return breaks;
}

// Ties the names used in authored data to the style's members, so renaming a string here affects
// existing data while renaming a member does not.
void TextStyle::Describe(TypeBuilder<TextStyle>& type)
{
    type.Field("font", &TextStyle::font);
    type.Field("size", &TextStyle::size);
    type.Field("color", &TextStyle::color);
    type.Field("weight", &TextStyle::weight);
    type.Field("outline", &TextStyle::outline);
    type.Field("outlineColor", &TextStyle::outlineColor);
    type.Field("shadow", &TextStyle::shadow);
    type.Field("shadowColor", &TextStyle::shadowColor);
    type.Field("lineSpacing", &TextStyle::lineSpacing);
    type.Field("letterSpacing", &TextStyle::letterSpacing);
}

} // namespace Engine
