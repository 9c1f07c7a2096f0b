#pragma once

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/text/TextStyle.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

class Painter;

/// What Label and WorldLabel share: a rich text (see RichText) with its style, set in a box.
/// `object.Get<TextBlock>()` finds either. Text wraps at the box's width and shrinks until it fits;
/// a side of length zero sets no limit. Setting a text is cheap: it is shaped only when it is
/// measured or drawn.
class TextBlock {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    /// Takes over everything from a named style, its colour too.
    void SetStyle(const std::string& name);
    /// The size before any shrinking.
    float FontSize() const { return _style.size; }
    void SetFontSize(float size);
    /// An installed family; empty for the game's own. Other fonts fill in what it lacks.
    const std::string& Font() const { return _style.font; }
    void SetFont(std::string family);
    float LineSpacing() const { return _style.lineSpacing; }
    void SetLineSpacing(float factor);
    /// While false, tags are shown as they stand: for text that a player wrote.
    void SetRich(bool rich);

    /// The size at which the text is shown, and the room that it then takes.
    float ShownFontSize() const;
    Rect TextBounds() const;
    /// True when even the smallest size is too large for the box, or splits a word.
    bool Overflows() const;

protected:
    TextBlock();
    virtual ~TextBlock();

    /// Defined in Label.cpp, for Label and WorldLabel.
    template <class T>
    static void DescribeText(TypeBuilder<T>& type);

    virtual Rect Box() const = 0;
    virtual void OnStyleChosen(const TextStyle& style) = 0;
    virtual void OnTextChanged() {}

    /// After fields were written.
    void ForgetChangedShape();
    std::string FindStyleProblem() const;
    /// At full size, wrapped at `width` unless that is zero.
    Vec2 Measure(float width) const;
    void PaintText(Painter& painter, Color color) const;
    /// The upright line in front of a character.
    Rect CaretBounds(int character) const;

private:
    struct Cache;

    Cache& Shaped() const;
    const Cache& Arranged() const;
    void TakeStyle(const std::string& name);
    template <auto Field>
    void AuthorStyle(std::remove_cvref_t<decltype(std::declval<TextStyle>().*Field)> value)
    {
        _style.*Field = std::move(value);
    }

    std::string _text;
    TextStyle _style;
    Align _align = Align::Center;
    bool _wrap = true;
    bool _rich = true;
    float _shrink = 0.6f; ///< The smallest share of its size to which the text may shrink.

    std::string _unknownStyle;
    mutable std::unique_ptr<Cache> _cache;
};

} // namespace Engine
