#include "game/screens/play/rewards/RewardTabs.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/Menu.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/GameCoreState.h"

namespace OrbPackage::Climbing {

void PageTabs::Describe(Engine::TypeBuilder<PageTabs>& type)
{
    type.Base<Component>();
    type.Field("_stateTab", &PageTabs::_stateTab);
    type.Method("OnCategorySelect", &PageTabs::OnCategorySelect);
}

void PageTabs::OnEnabled()
{
    Page().Add(this, &PageTabs::UpdateCategoty);
}

void PageTabs::OnDisabled()
{
    Page().RemoveAllOf(this);
}

void PageTabs::OnCategorySelect(int category)
{
    if (!Menu::IsOpenAround(Owner()))
        return;
    Page().SetValue(category);
    FsmEntity::SendEvent("SELECT");
}

ObservableInt& UIRewardTab::Page() const
{
    return GameState::Instance()->_menuVarSub._rewardCategoty;
}

void UIRewardTab::OnDisabled()
{
    PageTabs::OnDisabled();
    GameCoreState::SaveUserData();
}

ObservableInt& UIGiftTop::Page() const
{
    return GameState::Instance()->_giftCategory;
}

} // namespace OrbPackage::Climbing
