#include "framework/ui/widgets/OnButtonAction.h"

#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/services/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/core/util/TransformExtension.h"
#include "framework/services/audio/Audio.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {

void OnButtonAction::OnCreated()
{
    if (auto* button = Owner().Get<Engine::Button>())
        button->OnClick.Add(this, &OnButtonAction::ButtonAct);
}

void OnButtonAudio::Describe(Engine::TypeBuilder<OnButtonAudio>& type)
{
    type.Shorthand("soundName");
    type.Field("soundName", &OnButtonAudio::_soundName).Names("sound");
}

void OnButtonAudio::ButtonAct()
{
    Audio::PlayOneShot(_soundName);
}

void OnButtonOpenUrl::Describe(Engine::TypeBuilder<OnButtonOpenUrl>& type)
{
    type.Shorthand("url");
    type.Field("url", &OnButtonOpenUrl::_url);
}

void OnButtonOpenUrl::ButtonAct()
{
    Engine::Device::Current().OpenLink(_url);
}

void OnButtonToggleMenu::Describe(Engine::TypeBuilder<OnButtonToggleMenu>& type)
{
    type.Shorthand("menu");
    type.Field("menu", &OnButtonToggleMenu::_menu).Names("screen");
}

void OnButtonToggleMenu::ButtonAct()
{
    MenuManager* manager = MenuManager::Instance();
    if (!manager)
        return;
    if (Menu* open = manager->FindMenuFromActived(_menu))
        manager->CloseMenu(open);
    else
        manager->OpenMenu(_menu);
}

void OnButtonDebug::Describe(Engine::TypeBuilder<OnButtonDebug>& type)
{
    type.Shorthand("code");
    type.Field("code", &OnButtonDebug::_code);
}

void OnSelectAudio::Describe(Engine::TypeBuilder<OnSelectAudio>& type)
{
    type.Shorthand("soundName");
    type.Field("soundName", &OnSelectAudio::_soundName).Names("sound");
}

void OnSelectAudio::OnSelect()
{
    Audio::PlayOneShot(_soundName);
}

using Engine::Vec2;

void UILineImg::Describe(Engine::TypeBuilder<UILineImg>& type)
{
    type.Field("circleSpr", &UILineImg::circleSpr);
    type.Field("lineWidth", &UILineImg::lineWidth);
    type.Field("color", &UILineImg::color);
    type.Field("anchor", &UILineImg::anchor);
    type.Field("points", &UILineImg::points);
    type.Field("posMode", &UILineImg::posMode);
    type.Method("UpdateUI", &UILineImg::UpdateUI);
}

void UILineImg::UpdateUI()
{
    TransformExtension::Clear(&anchor->Owner());
    for (int i = 0; i + 1 < std::ssize(points); ++i)
        AddSegment(i);
}

void UILineImg::AddSegment(int index)
{
    const Vec2 from = GetPos(index);
    const Vec2 to = GetPos(index + 1);
    const float length = glm::distance(from, to);

    auto* segment = Engine::SceneObject::Create("line" + std::to_string(index), &anchor->Owner());
    auto* rect = segment->Add<Engine::AnchoredRect>();
    rect->SetSizeDelta({length + lineWidth, lineWidth});
    rect->SetPivot({length > 0 ? lineWidth / length * 0.5f : 0.5f, 0.5f});
    rect->SetAnchoredPosition(from);
    segment->SetLocalEuler({0, 0, GetAngle(from, to)});

    auto* image = segment->Add<Engine::Image>();
    image->SetSprite(circleSpr);
    image->SetTint(color);
}

Vec2 UILineImg::GetPos(int index) const
{
    return posMode ? points.at(index) * anchor->Size() : points.at(index);
}

float UILineImg::GetAngle(Vec2 from, Vec2 to)
{
    return std::atan2(to.y - from.y, to.x - from.x) * Engine::RadToDeg;
}

namespace {

namespace Input = Engine::Input;
namespace Text = Engine::Text;

std::string FirstCharacters(std::string_view text, int count)
{
    return Text::Encode(Text::Decode(text).substr(0, std::max(count, 0)));
}

} // namespace

OrbTouchKeyboard* OrbTouchKeyboard::Open(Callback callback, const std::string& defaultText,
                                         int maxLength)
{
    auto* keyboard = Engine::SceneObject::Create("keyboard")->Add<OrbTouchKeyboard>();
    keyboard->Init(std::move(callback), defaultText, maxLength);
    return keyboard;
}

void OrbTouchKeyboard::Init(Callback callback, const std::string& defaultText, int maxLength)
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
