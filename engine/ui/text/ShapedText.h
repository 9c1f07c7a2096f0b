#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextStyle.h"
#include "engine/ui/text/Typeface.h"

#include <string_view>
#include <vector>

namespace Engine {

/// A text turned into one long row of glyphs and sprites, ready to be broken into lines at any
/// width. Lengths are ems of the label's size, so trying another size needs no new shaping.
class ShapedText {
public:
    /// Every font gets the same line, so that mixing scripts never moves a baseline.
    static constexpr float Ascent = 0.97f;
    static constexpr float Descent = 0.23f;

    struct Piece {
        const Typeface* face = nullptr; ///< Null for a sprite or a line end.
        std::uint32_t glyph = 0;
        Handle<Sprite> sprite;
        int character = 0;
        float scale = 1;
        std::optional<Color> color;
        float advance = 0;
        Vec2 offset;
    };

    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0;
        float baseline = 0; ///< Down from the top of the text.
    };

    struct Lines {
        std::vector<Line> lines;
        Vec2 size;
        bool splitsWord = false;
    };

    ShapedText() = default;
    ShapedText(const RichText& text, const TextStyle& style);

    const std::vector<Piece>& Pieces() const { return _pieces; }
    Lines BreakIntoLines(float maxWidth) const;

    /// Where a sprite's picture lies, from the pen.
    static Rect SpriteBounds(const Piece& piece);

private:
    void AddSprite(const RichText::Span& span);
    void AddText(const RichText::Span& span, const TextStyle& style);
    int FindLineEnd(int begin, float maxWidth, bool& splitsWord) const;
    bool MayStartLine(int piece) const;
    char32_t CharacterOf(int piece) const { return _characters[_pieces[piece].character]; }

    std::u32string _characters;
    std::vector<Piece> _pieces;
    float _lineSpacing = 1;
    mutable std::vector<bool> _breaks; ///< Found only once a line proves too long.
};

/// For each character, whether a new line may start with it. Thai is split by dictionary; Korean
/// words and runs of katakana are kept whole.
std::vector<bool> FindLineBreaks(std::u32string_view text);

} // namespace Engine
