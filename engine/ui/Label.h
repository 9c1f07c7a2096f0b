#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"

namespace Engine {

/// Text on a canvas. See TextBlock for the text and its style, and Graphic for its colour.
/// A text that is shown though it does not fit is reported as missing content is: there is no
/// room for it.
class Label final : public Graphic, public TextBlock {
public:
    static void Describe(TypeBuilder<Label>& type);

    /// The labels that can be seen now and whose text does not fit.
    static std::vector<Label*> FindOverflowing();

    Label() { SetBlocksPointers(false); }

    /// Shows a blinking caret in front of that character.
    void SetCaret(std::optional<int> character) { _caret = character; }

    float PreferredWidth() const override { return Measure(0).x; }
    float PreferredHeight(float width) const override { return Measure(width).y; }
    void Paint(Painter& painter) const override;
    void OnFieldsWritten() override;
    std::string FindContentProblem() const override { return FindStyleProblem(); }

private:
    Rect Box() const override { return LocalBounds(); }
    void OnStyleChosen(const TextStyle& style) override { SetTint(style.color); }
    void OnTextChanged() override { ReportNewPreferredSize(); }

    std::optional<int> _caret;
    /// Each text is reported once.
    mutable std::string _reportedOverflow;
};

} // namespace Engine
