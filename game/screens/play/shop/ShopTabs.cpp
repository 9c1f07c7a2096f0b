/*
 * Keeps a tab bar in step with the page number held in GameState. A tap only writes the number,
 * and the bar follows it while enabled, so several bars can share one page.
 */
#include "game/screens/play/shop/ShopTabs.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/Menu.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/GameCoreState.h"

namespace OrbPackage::Climbing {

void ShopTabs::Describe(Engine::TypeBuilder<ShopTabs>& type)
{
    type.Base<Component>();
    type.Field("_stateTab", &ShopTabs::_stateTab);
    type.Method("OnCategorySelect", &ShopTabs::OnCategorySelect);
}

void ShopTabs::OnEnabled()
{
    GameState::Instance()->_menuVarSub._creditCatrgoy.Add(this, &ShopTabs::UpdateCategoty);
}

void ShopTabs::OnDisabled()
{
    GameState::Instance()->_menuVarSub._creditCatrgoy.RemoveAllOf(this);
    GameCoreState::SaveUserData();
}

void ShopTabs::OnCategorySelect(int category)
{
    // Taps are dropped unless the menu around this bar is open, so they change neither page nor
    // flow.
    if (!Menu::IsOpenAround(Owner()))
        return;
    GameState::Instance()->_menuVarSub._creditCatrgoy.SetValue(category);
    FsmEntity::SendEvent("SELECT");
}

} // namespace OrbPackage::Climbing
