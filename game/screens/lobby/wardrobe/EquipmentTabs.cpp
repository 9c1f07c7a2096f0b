/*
 * Keeps a wardrobe tab bar in step with the page number held in `GameState`. Tab presses and
 * `OpenEquipment` write that shared number and then send a flow event, while the bar follows it
 * through a listener added on enabling and removed on disabling.
 */
#include "game/screens/lobby/wardrobe/EquipmentTabs.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/Menu.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/GameCoreState.h"

namespace OrbPackage::Climbing {

void EquipmentTabs::Describe(Engine::TypeBuilder<EquipmentTabs>& type)
{
    type.Base<Component>();
    type.Field("_stateTab", &EquipmentTabs::_stateTab);
    type.Method("OnCategorySelect", &EquipmentTabs::OnCategorySelect);
    type.Method("OpenEquipment", &EquipmentTabs::OpenEquipment);
}

void EquipmentTabs::OnEnabled()
{
    GameState::Instance()->_menuVarSub._equipmentCategory.Add(this, &EquipmentTabs::UpdateCategoty);
}

void EquipmentTabs::OnDisabled()
{
    GameState::Instance()->_menuVarSub._equipmentCategory.RemoveAllOf(this);
    GameCoreState::SaveUserData();
}

void EquipmentTabs::OpenEquipment(int category)
{
    // The page is set before the event, so whatever the event opens already finds the new number.
    GameState::Instance()->_menuVarSub._equipmentCategory.SetValue(category);
    FsmEntity::SendEvent("EQUIPMENT");
}

void EquipmentTabs::OnCategorySelect(int category)
{
    if (!Menu::IsOpenAround(Owner()))
        return;
    GameState::Instance()->_menuVarSub._equipmentCategory.SetValue(category);
    FsmEntity::SendEvent("SELECT");
}

} // namespace OrbPackage::Climbing
