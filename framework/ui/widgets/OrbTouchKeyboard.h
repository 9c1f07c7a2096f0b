#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage {

/// Takes a line of text from the device's keyboard. The callback gets the text in every frame, and
/// a last time, as done, when the player presses Enter; the component's object then goes.
class OrbTouchKeyboard final : public Engine::Component {
public:
    using Callback = std::function<void(bool done, const std::string& text)>;

    static OrbTouchKeyboard* Open(Callback callback, std::string defaultText, int maxLength);
    void Init(Callback callback, std::string defaultText, int maxLength);

    /// Cut to the greatest length, in characters.
    std::string GetSizedLength(std::string_view str) const;

private:
    void OnFrame() override;
    void OnDisabled() override;
    void ReadTyping();

    Callback _callback;
    std::string _text;
    int _maxStringLength = 0;
    bool _isOpen = false;
};

} // namespace OrbPackage
