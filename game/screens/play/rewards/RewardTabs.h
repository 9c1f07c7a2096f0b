#pragma once

#include "framework/core/Observable.h"
#include "framework/ui/tabs/Tab.h"
#include "game/screens/lobby/PageTabs.h"

namespace OrbPackage::Climbing {

/// The values of `GameState::_giftCategory`, the gift screen's pages.
enum GiftPage { TrophyRoadPage = 0, LuckyWheelPage = 1, RandomBoxPage = 2 };

/// The reward screen's bar: the two pages of missions, then the advertisement ladder. It saves what
/// they paid when it closes.
class UIRewardTab final : public PageTabs {
protected:
    ObservableInt& Page() const override;
    void OnDisabled() override;
};

/// The gift screen's bar: the trophy road, the lucky wheel and the random box.
class UIGiftTop final : public PageTabs {
protected:
    ObservableInt& Page() const override;
};

} // namespace OrbPackage::Climbing
