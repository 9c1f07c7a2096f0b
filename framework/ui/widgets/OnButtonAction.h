#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/PointerHandlers.h"

// Reactions that content puts beside a Button. A lone value stands for the one field of each.

namespace OrbPackage {

class OnButtonAction : public Engine::Component {
public:
    virtual void ButtonAct() = 0;

protected:
    void OnCreated() override;
};

class OnButtonAudio final : public OnButtonAction {
public:
    static void Describe(Engine::TypeBuilder<OnButtonAudio>& type);
    void ButtonAct() override;

private:
    std::string _soundName;
};

class OnButtonOpenUrl final : public OnButtonAction {
public:
    static void Describe(Engine::TypeBuilder<OnButtonOpenUrl>& type);
    void ButtonAct() override;

private:
    std::string _url;
};

/// Opens the screen, or closes it when it is open.
class OnButtonToggleMenu final : public OnButtonAction {
public:
    static void Describe(Engine::TypeBuilder<OnButtonToggleMenu>& type);
    void ButtonAct() override;

private:
    std::string _menu;
};

/// Marks a button for developers, and does nothing.
class OnButtonDebug final : public OnButtonAction {
public:
    static void Describe(Engine::TypeBuilder<OnButtonDebug>& type);
    void ButtonAct() override {}

private:
    std::string _code;
};

/// Sounds when its control becomes the selected one.
class OnSelectAudio final : public Engine::Component, public Engine::SelectHandler {
public:
    static void Describe(Engine::TypeBuilder<OnSelectAudio>& type);
    void OnSelect() override;

private:
    std::string _soundName;
};

/// Draws a line through points, as one round-ended image for each segment.
class UILineImg final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UILineImg>& type);

    /// Replaces the anchor's children with the segments.
    void UpdateUI();
    Engine::Vec2 GetPos(int index) const;
    /// Degrees anticlockwise from +x.
    static float GetAngle(Engine::Vec2 from, Engine::Vec2 to);

    /// A sliced disc.
    Engine::Handle<Engine::Sprite> circleSpr;
    float lineWidth = 1;
    Engine::Color color;
    Engine::Handle<Engine::AnchoredRect> anchor;
    std::vector<Engine::Vec2> points;
    /// The points are fractions of the anchor's size.
    bool posMode = false;

private:
    void AddSegment(int index);
};

/// Takes a line of text from the device's keyboard. The callback gets the text in every frame, and
/// a last time, as done, when the player presses Enter; the component's object then goes.
class OrbTouchKeyboard final : public Engine::Component {
public:
    using Callback = std::function<void(bool done, const std::string& text)>;

    static OrbTouchKeyboard* Open(Callback callback, const std::string& defaultText, int maxLength);
    void Init(Callback callback, const std::string& defaultText, int maxLength);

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
