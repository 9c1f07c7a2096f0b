#pragma once

#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/ui/tabs/Tab.h"

namespace OrbPackage::Climbing {

/// The values of `GameState::_menuVarSub._creditCatrgoy`. Gems are not sold: their page tells how
/// to earn them.
enum ShopPage { GemPage = 0, CoinPage = 1 };

/// A tab bar of the shop. It shows the chosen page, and saves the purchases when the shop closes.
class ShopTabs : public Engine::Component {
public:
    using DescribedRoot = ShopTabs;
    static void Describe(Engine::TypeBuilder<ShopTabs>& type);

    void OnCategorySelect(int category);
    void UpdateCategoty(int category) { _stateTab.Select(category); }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    TabGroupValue _stateTab;
};

/// The shop's own bar, by which others can tell that the shop is showing.
class UICreditTab final : public Singleton<UICreditTab, ShopTabs> {};
/// A further bar, for the shop's header.
class UICreditTop final : public ShopTabs {};

} // namespace OrbPackage::Climbing
