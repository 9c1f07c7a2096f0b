#pragma once

#include "framework/core/Observable.h"
#include "framework/ui/tabs/Tab.h"

namespace OrbPackage::Climbing {

/// The values of `GameState::_giftCategory`, the gift screen's pages.
enum GiftPage { TrophyRoadPage = 0, LuckyWheelPage = 1, RandomBoxPage = 2 };

/// A tab bar that shows the page that one of the lobby's page values holds, and asks the machine
/// for another page with "SELECT".
class PageTabs : public Engine::Component {
public:
    using DescribedRoot = PageTabs;
    static void Describe(Engine::TypeBuilder<PageTabs>& type);

    void UpdateCategoty(int category) { _stateTab.Select(category); }
    void OnCategorySelect(int category);

protected:
    virtual ObservableInt& Page() const = 0;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    TabGroupValue _stateTab;
};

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
