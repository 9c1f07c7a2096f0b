/*
 * Gives each tab bar, by reference, a page number held in GameState, so the bar works on the
 * shared value and not on a copy.
 */
#include "game/screens/play/rewards/RewardTabs.h"

#include "game/model/climb/GameState.h"
#include "game/model/player/GameCoreState.h"

namespace OrbPackage::Climbing {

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
