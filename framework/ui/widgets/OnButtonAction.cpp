#include "framework/ui/widgets/OnButtonAction.h"

#include "engine/content/TypeBuilder.h"
#include "engine/services/Device.h"
#include "engine/ui/Button.h"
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

} // namespace OrbPackage
