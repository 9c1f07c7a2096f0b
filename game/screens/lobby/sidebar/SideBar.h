#pragma once

#include "framework/ui/tabs/Tab.h"
#include "framework/ui/tabs/TabSelect.h"
#include "framework/ui/touch/TouchHandler.h"

/// The buttons around the lobby that lead to its other screens. None opens a screen: each writes
/// the page that its screen is to show into `GameState::_menuVarSub` and sends an event, and the
/// lobby's machine opens the screen and branches on the page.
namespace OrbPackage::Climbing {

/// The values of `GameState::_menuVarSub._category`, the pages of "SUB".
enum SubPage { QuickStartPage = 0, AccountPage = 1, BuyPage = 2, OptionPage = 3, RecordsPage = 4 };

/// The lobby's options button.
class UISide final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UISide>& type);

    void OnButtonOption();
};

/// The options button of the screens that choose a stage.
class UISelectMain final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UISelectMain>& type);

    void OnButtonOption();
};

/// Leaves a page of "SUB" for the lobby's modes.
class UIQuickSub final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIQuickSub>& type);

    void OnButtonSelect();
};

/// The side bar. The wheel and the box refuse with a toast when no use of either kind is left.
class UISideSub final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UISideSub>& type);

    void OnButtonMission();
    void OnButtonRewardAds();
    void OnButtonLuckyWheel();
    void OnButtonRandomBox();
    void OnButtonEquipCha();
    void OnButtonBoost();
    void OnButtonGift();
    void OnButtonAccount();
    /// Goes to a page of the shop; see ShopPage.
    void OnButtonPackage(int page);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// A tap on the lobby's climber, which leads to the wardrobe.
    Engine::Handle<UITouchSpin> _spin;
    /// Tools for testing the game, which a player never sees.
    Engine::Handle<Engine::SceneObject> _oTestMode;
};

/// The tab bar of the pages of "SUB", which follows `_category`.
class UISubTab final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UISubTab>& type);

    void OnCategoryChange(int tab) { _stateTab.Select(tab); }
    /// Shows the page without asking the machine.
    void OnButtonSelectCatrogy(int category);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    TabGroupValue _stateTab;
};

/// The account's panel: signing in and out, the boards and achievements of the game services, and
/// the cloud copy of the player record, each of the last two after a question. Its face follows
/// the sign-in, also one that ends while the panel is open.
class UIGameServices final : public Engine::Component {
public:
    enum Face { SignedOutFace = 0, SignedInFace = 1 };

    static void Describe(Engine::TypeBuilder<UIGameServices>& type);

    void ButtonActLogin();
    void ButtonActLogout();
    void LoginSuccess() { _stateTab.Select(SignedInFace); }
    void LogoutSuccess() { _stateTab.Select(SignedOutFace); }
    void ButtonActShowLeaderboard();
    void ButtonActShowAchievements();
    void ButtonActSaveCloud();
    void ButtonActLoadCloud();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Asks before a cloud copy is written or read, which needs a signed-in player.
    void Confirm(std::string_view titleKey, std::string_view messageKey,
                 std::function<void()> action) const;

    TabSelectValue _stateTab;
};

} // namespace OrbPackage::Climbing
