/*
 * Edits text while its object is selected. OnSelect begins the edit, OnFrame passes typed text and
 * keys to Type and PressKey, and OnDeselect ends it and reports. The caret counts decoded
 * characters, not bytes, so each edit decodes the text first and the caret must not pass its
 * decoded length.
 */
#include "engine/ui/TextField.h"

#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"

namespace Engine {

void TextField::Describe(TypeBuilder<TextField>& type)
{
    type.Base<Control>();
    type.Field("text", &TextField::_text);
    type.Field("kind", &TextField::_kind);
    type.Field("maxLength", &TextField::_maxLength);
    type.Field("label", &TextField::_label);
    type.Field("placeholder", &TextField::_placeholder);
    type.Field("onChange", &TextField::_onChange);
    type.Field("onEditEnd", &TextField::_onEditEnd);
}

void TextField::SetText(const std::string& text)
{
    if (text == _text)
        return;
    _text = text;
    // A shorter text pulls the caret back: from 8 to 5 when five characters remain.
    _caret = std::min(_caret, Text::Decode(_text).size());
    Show();
    OnChanged.Raise(_text);
    std::ranges::for_each(_onChange, &MethodCall::Invoke);
}

void TextField::OnDisabled()
{
    Control::OnDisabled();
    // Called directly because Pointers sends only to running components. If Select below reaches
    // it again, the cleared _isEditing makes that call do nothing.
    OnDeselect();
    if (Pointers::Selected() == &Owner())
        Pointers::Select(nullptr);
}

void TextField::OnSelect()
{
    if (!IsUsable())
        return;
    _isEditing = true;
    _caret = Text::Decode(_text).size();
    Input::SetWantsText(true);
    Show();
}

void TextField::OnDeselect()
{
    if (!std::exchange(_isEditing, false))
        return;
    Input::SetWantsText(false);
    Show();
    OnEditEnded.Raise(_text);
    std::ranges::for_each(_onEditEnd, &MethodCall::Invoke);
}

void TextField::OnFrame()
{
    for (const Input::Event& event : Input::Events()) {
        // Asked for each event, since Enter or a change handler can end the edit partway through
        // the frame.
        if (!_isEditing)
            return;
        if (const auto* typed = std::get_if<Input::TextEvent>(&event))
            Type(typed->text);
        else if (const auto* key = std::get_if<Input::KeyEvent>(&event); key && key->down)
            PressKey(key->key);
    }
}

void TextField::Type(std::string_view typed)
{
    std::u32string text = Text::Decode(_text);
    // Each character is tried alone, so a bad one is dropped and the rest stay: typing "1a.5."
    // into an empty decimal field leaves "1.5". SetText runs once, for a single report.
    for (char32_t character : Text::Decode(typed)) {
        std::u32string longer = text;
        longer.insert(_caret, 1, character);
        if (character >= U' ' && Accepts(longer)) {
            text = std::move(longer);
            ++_caret;
        }
    }
    SetText(Text::Encode(text));
}

void TextField::PressKey(Key key)
{
    // Delete at the end erases nothing, and SetText then sees an equal text and reports no change.
    std::u32string text = Text::Decode(_text);
    if (key == Key::Enter || key == Key::Back)
        Pointers::Select(nullptr);
    else if (key == Key::Backspace && _caret > 0)
        SetText(Text::Encode(text.erase(--_caret, 1)));
    else if (key == Key::Delete)
        SetText(Text::Encode(text.erase(_caret, 1)));
    else if (key == Key::Left && _caret > 0)
        --_caret;
    else if (key == Key::Right && _caret < text.size())
        ++_caret;
    else if (key == Key::Home || key == Key::End)
        _caret = key == Key::Home ? 0 : text.size();
    // Caret keys do not pass through SetText, so the label is refreshed here.
    Show();
}

// Must accept unfinished numbers such as "-" or "1.", because it judges the text after each
// character. A minus sign counts only in front.
bool TextField::Accepts(std::u32string_view text) const
{
    if (_maxLength > 0 && std::ssize(text) > _maxLength)
        return false;
    if (_kind == TextKind::Any)
        return true;
    if (text.starts_with(U'-'))
        text.remove_prefix(1);
    return text.find_first_not_of(U"0123456789.") == text.npos &&
           std::ranges::count(text, U'.') <= (_kind == TextKind::Decimal ? 1 : 0);
}

void TextField::Show()
{
    if (_label) {
        _label->SetRich(false);
        _label->SetText(_text);
        _label->SetCaret(_isEditing ? std::optional(static_cast<int>(_caret)) : std::nullopt);
    }
    if (_placeholder)
        _placeholder->SetActive(_text.empty() && !_isEditing);
}

} // namespace Engine
