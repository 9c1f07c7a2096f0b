#include "framework/ui/widgets/OrbTouchKeyboard.h"

#include "engine/base/Text.h"
#include "engine/input/Input.h"

namespace OrbPackage {
namespace {

namespace Input = Engine::Input;
namespace Text = Engine::Text;

std::string FirstCharacters(std::string_view text, int count)
{
    return Text::Encode(Text::Decode(text).substr(0, std::max(count, 0)));
}

} // namespace

OrbTouchKeyboard* OrbTouchKeyboard::Open(Callback callback, std::string defaultText, int maxLength)
{
    auto* keyboard = Engine::SceneObject::Create("keyboard")->Add<OrbTouchKeyboard>();
    keyboard->Init(std::move(callback), std::move(defaultText), maxLength);
    return keyboard;
}

void OrbTouchKeyboard::Init(Callback callback, std::string defaultText, int maxLength)
{
    _callback = std::move(callback);
    _maxStringLength = maxLength;
    _text = GetSizedLength(defaultText);
    _isOpen = true;
    Input::SetWantsText(true);
}

std::string OrbTouchKeyboard::GetSizedLength(std::string_view str) const
{
    return FirstCharacters(str, _maxStringLength);
}

void OrbTouchKeyboard::OnFrame()
{
    if (!_isOpen)
        return;
    ReadTyping();
    const bool isDone = Input::WasPressed(Engine::Key::Enter);
    // Before the callback, which may open the next keyboard.
    if (isDone)
        Owner().Destroy();
    if (_callback)
        _callback(isDone, _text);
}

void OrbTouchKeyboard::ReadTyping()
{
    for (const Input::Event& event : Input::Events()) {
        const auto* key = std::get_if<Input::KeyEvent>(&event);
        if (const auto* typed = std::get_if<Input::TextEvent>(&event))
            _text = GetSizedLength(_text + typed->text);
        else if (key && key->down && key->key == Engine::Key::Backspace)
            _text = FirstCharacters(_text, Text::Length(_text) - 1);
    }
}

void OrbTouchKeyboard::OnDisabled()
{
    if (std::exchange(_isOpen, false))
        Input::SetWantsText(false);
}

} // namespace OrbPackage
