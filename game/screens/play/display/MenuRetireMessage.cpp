/*
 * Announces an eliminated rival by opening the message menu through the MenuManager and passing
 * the name on to Init, which writes it above a localized line.
 */
#include "game/screens/play/display/MenuRetireMessage.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage::Climbing {

void MenuRetireMessage::Describe(Engine::TypeBuilder<MenuRetireMessage>& type)
{
    type.Field("_iProfile", &MenuRetireMessage::_iProfile);
    type.Field("_tMsg", &MenuRetireMessage::_tMsg);
}

void MenuRetireMessage::Announce(const std::string& name)
{
    MenuManager* manager = MenuManager::Instance();
    // With no manager, or no menu returned, the announcement is dropped. The null sprite leaves
    // the portrait as it is.
    if (auto* message = manager ? manager->OpenMenu<MenuRetireMessage>() : nullptr)
        message->Init(nullptr, name);
}

void MenuRetireMessage::Init(Engine::Sprite* spr, const std::string& name)
{
    if (spr)
        _iProfile->SetSprite(spr);
    if (!name.empty())
        _tMsg->SetText(Engine::Format("{0}\n{1}", name, Localization::Get("elimination")));
}

} // namespace OrbPackage::Climbing
