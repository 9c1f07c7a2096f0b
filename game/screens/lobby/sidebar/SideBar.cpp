/*
 * Turns taps on the lobby's buttons into a stored page and an event for the lobby's machine, in
 * that order. The page lives in the shared GameState, so different buttons can lead to different
 * pages of one screen. UISubTab stays out of the event path: it writes the category and listens to
 * it, which keeps the tab bar in step with whoever changed the page. UIGameServices talks to the
 * account service directly and keeps its face in step through the service's login and logout
 * events.
 */
#include "game/screens/lobby/sidebar/SideBar.h"

#include "engine/base/DateTime.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/Utility.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/UserData.h"
#include "game/screens/lobby/wardrobe/EquipScreen.h"
#include "game/screens/play/rewards/RewardTabs.h"

namespace OrbPackage::Climbing {

namespace {

/// `_rewardCategoty`: the two pages of missions come first, then the advertisement ladder.
constexpr int LastMissionPage = 1;
constexpr int RewardAdPage = 2;

// The page is written before the event is sent, because the machine branches on it; in the reverse
// order it could still read the previous page.
void GoToSubPage(int page)
{
    GameState::Instance()->_menuVarSub._category.SetValue(page);
    FsmEntity::SendEvent("SUB");
}

void Refuse(std::string_view textKey)
{
    ToasterMessage::PopMessage(Localization::Get(textKey), nullptr, "outClick");
}

/// A day has gone by since the last free spin, but the wheel is refilled only once a climb has
/// been played, which is worth saying.
bool WheelWaitsForAClimb(const UserData& record)
{
    // The times are OLE Automation dates, which count days as a double. With a day difference of 1
    // and no climb played the answer is true; after one climb, or with a difference of 0, it is
    // false and the ordinary refusal is shown.
    const double now = Engine::DateTime::Now().ToOADate();
    return Utility::GetDayDifferent(record._recentLuckyWheelTime, now) >= 1 &&
           GameState::Instance()->_gamePlayCountAfterStartup == 0;
}

} // namespace

void UISide::Describe(Engine::TypeBuilder<UISide>& type)
{
    type.Method("OnButtonOption", &UISide::OnButtonOption);
}

void UISide::OnButtonOption()
{
    GoToSubPage(OptionPage);
}

void UISelectMain::Describe(Engine::TypeBuilder<UISelectMain>& type)
{
    type.Method("OnButtonOption", &UISelectMain::OnButtonOption);
}

void UISelectMain::OnButtonOption()
{
    GoToSubPage(OptionPage);
}

void UIQuickSub::Describe(Engine::TypeBuilder<UIQuickSub>& type)
{
    type.Method("OnButtonSelect", &UIQuickSub::OnButtonSelect);
}

void UIQuickSub::OnButtonSelect()
{
    GoToSubPage(QuickStartPage);
}

void UISideSub::Describe(Engine::TypeBuilder<UISideSub>& type)
{
    type.Field("_spin", &UISideSub::_spin);
    type.Field("_oTestMode", &UISideSub::_oTestMode);
    type.Method("OnButtonMission", &UISideSub::OnButtonMission);
    type.Method("OnButtonRewardAds", &UISideSub::OnButtonRewardAds);
    type.Method("OnButtonLuckyWheel", &UISideSub::OnButtonLuckyWheel);
    type.Method("OnButtonRandomBox", &UISideSub::OnButtonRandomBox);
    type.Method("OnButtonEquipCha", &UISideSub::OnButtonEquipCha);
    type.Method("OnButtonBoost", &UISideSub::OnButtonBoost);
    type.Method("OnButtonGift", &UISideSub::OnButtonGift);
    type.Method("OnButtonAccount", &UISideSub::OnButtonAccount);
    type.Method("OnButtonPackage", &UISideSub::OnButtonPackage);
}

void UISideSub::OnEnabled()
{
    // Both fields are optional, so a side bar without a climber to tap or without test tools works
    // too. A tap on the climber takes the same path as the wardrobe button.
    if (_spin)
        _spin->onClick.Add(this, &UISideSub::OnButtonEquipCha);
    if (_oTestMode)
        _oTestMode->SetActive(false);
}

void UISideSub::OnDisabled()
{
    // Pairs with the Add in OnEnabled; without it, each reopening would leave one more handler,
    // and a single tap would open the wardrobe several times.
    if (_spin)
        _spin->onClick.RemoveAllOf(this);
}

void UISideSub::OnButtonMission()
{
    // A page of missions that was chosen before stays chosen.
    ObservableInt& page = GameState::Instance()->_menuVarSub._rewardCategoty;
    // A stored page 0 or 1 is kept, while the 2 left by OnButtonRewardAds falls back to 0, since
    // both buttons share this value and the same event.
    if (page.Value() > LastMissionPage)
        page.SetValue(0);
    FsmEntity::SendEvent("REWARD");
}

void UISideSub::OnButtonRewardAds()
{
    ObservableInt& page = GameState::Instance()->_menuVarSub._rewardCategoty;
    // The mirror of OnButtonMission: 0 or 1 becomes 2, and a page already past the missions is
    // kept.
    if (page.Value() <= LastMissionPage)
        page.SetValue(RewardAdPage);
    FsmEntity::SendEvent("REWARD");
}

void UISideSub::OnButtonLuckyWheel()
{
    const UserData& record = *UserData::Instance();
    // Free uses and uses earned by an advertisement count together, so 0 free and 1 by
    // advertisement still opens the wheel. The refusal's text is chosen only when the sum is 0.
    if (record._luckyWheelAvailableCount + record._luckyWheelRewardAdAvailableCount > 0)
        FsmEntity::SendEvent("LUCKY_WHEEL");
    else
        Refuse(WheelWaitsForAClimb(record) ? "luckWheelUseDesc2" : "luckWheelUseDesc");
}

void UISideSub::OnButtonRandomBox()
{
    const UserData& record = *UserData::Instance();
    // The same sum as for the wheel, but with a single refusal, as the box has no condition about
    // climbs to explain.
    if (record._randomBoxAvailableCount + record._randomBoxRewardAdAvailableCount > 0)
        FsmEntity::SendEvent("RANDOM_BOX");
    else
        Refuse("randomBoxUseDesc");
}

void UISideSub::OnButtonEquipCha()
{
    // The wardrobe has its own entry point that takes the page, so no page is written and no event
    // is sent here.
    EquipmentTabs::OpenEquipment(CharacterPage);
}

void UISideSub::OnButtonBoost()
{
    EquipmentTabs::OpenEquipment(BoostPage);
}

void UISideSub::OnButtonGift()
{
    // The gift screen's page is kept in a value of its own, outside `_menuVarSub`, and is set on
    // every tap, so an earlier choice there is not kept.
    GameState::Instance()->_giftCategory.SetValue(TrophyRoadPage);
    FsmEntity::SendEvent("GIFT");
}

void UISideSub::OnButtonAccount()
{
    GoToSubPage(AccountPage);
}

// The page is passed on unchanged, so the value bound to the button must be one of ShopPage's.
void UISideSub::OnButtonPackage(int page)
{
    GameState::Instance()->_menuVarSub._creditCatrgoy.SetValue(page);
    FsmEntity::SendEvent("CREDIT");
}

void UISubTab::Describe(Engine::TypeBuilder<UISubTab>& type)
{
    type.Field("_stateTab", &UISubTab::_stateTab);
    type.Method("OnButtonSelectCatrogy", &UISubTab::OnButtonSelectCatrogy);
}

void UISubTab::OnEnabled()
{
    // Following the stored category, not the taps, lets the bar also show a page chosen elsewhere,
    // such as by GoToSubPage.
    if (GameState* game = GameState::Instance())
        game->_menuVarSub._category.Add(this, &UISubTab::OnCategoryChange);
}

void UISubTab::OnDisabled()
{
    if (GameState* game = GameState::Instance())
        game->_menuVarSub._category.RemoveAllOf(this);
}

void UISubTab::OnButtonSelectCatrogy(int category)
{
    // The tab is not selected here: the write comes back through OnCategoryChange, which selects
    // it.
    GameState::Instance()->_menuVarSub._category.SetValue(category);
}

namespace {

// Dereferences the manager without a test, so it must exist before the account's panel is enabled
// or any of its buttons is pressed.
GameServiceManager& Services()
{
    return *GameServiceManager::Instance();
}

} // namespace

void UIGameServices::Describe(Engine::TypeBuilder<UIGameServices>& type)
{
    type.Field("_stateTab", &UIGameServices::_stateTab);
    type.Method("ButtonActLogin", &UIGameServices::ButtonActLogin);
    type.Method("ButtonActLogout", &UIGameServices::ButtonActLogout);
    type.Method("ButtonActShowLeaderboard", &UIGameServices::ButtonActShowLeaderboard);
    type.Method("ButtonActShowAchievements", &UIGameServices::ButtonActShowAchievements);
    type.Method("ButtonActSaveCloud", &UIGameServices::ButtonActSaveCloud);
    type.Method("ButtonActLoadCloud", &UIGameServices::ButtonActLoadCloud);
}

void UIGameServices::OnEnabled()
{
    // The events report only later changes, so the face for the present state has to be read once
    // on opening.
    _stateTab.Select(Services().IsAuthenticated() ? SignedInFace : SignedOutFace);
    GameServiceManager::OnLogout.Add(this, &UIGameServices::LogoutSuccess);
    GameServiceManager::OnLogin.Add(this, &UIGameServices::LoginSuccess);
}

void UIGameServices::OnDisabled()
{
    // The events belong to the class, not to an instance, so they can be released without asking
    // for the manager.
    GameServiceManager::OnLogout.RemoveAllOf(this);
    GameServiceManager::OnLogin.RemoveAllOf(this);
}

void UIGameServices::ButtonActLogin()
{
    // A player who is signed in already is answered false, which must not show the signed-out face.
    Services().SignIn(Engine::Guarded(this, [this](bool) {
        // The OnLogin event may select the face as well; choosing the same face twice does no
        // harm, so the two paths need no coordination.
        if (Services().IsAuthenticated())
            LoginSuccess();
        else
            LogoutSuccess();
    }));
}

void UIGameServices::ButtonActLogout()
{
    Services().SignOut();
    // The face changes at once and does not wait for the OnLogout event.
    LogoutSuccess();
}

void UIGameServices::ButtonActShowLeaderboard()
{
    Services().ShowLeaderboardUI();
}

void UIGameServices::ButtonActShowAchievements()
{
    Services().ShowAchievementsUI();
}

void UIGameServices::ButtonActSaveCloud()
{
    // The lambda captures nothing and looks the service up when it runs, so it does not depend on
    // this panel still being open when the player answers.
    Confirm("cloudSave", "cloudSaveDec", [] { Services().CloudSave(); });
}

void UIGameServices::ButtonActLoadCloud()
{
    Confirm("cloudLoad", "cloudLoadDec", [] { Services().CloudLoad(); });
}

void UIGameServices::Confirm(std::string_view titleKey, std::string_view messageKey,
                             std::function<void()> action) const
{
    // The sign-in is tested before the question, so a signed-out player gets a toast and no
    // dialog. Without a toaster the tap ends quietly.
    if (!Services().IsAuthenticated()) {
        if (ToasterMessage::Instance())
            ToasterMessage::PopMessage(Localization::Get("noConnect"));
        return;
    }
    // The action is handed to the yes button alone; cancel has no callback, so refusing leaves
    // both the record and its cloud copy as they were.
    ModalNormal::Show({
        .title = Localization::Get(titleKey),
        .message = Localization::Get(messageKey),
        .yesCaption = Localization::Get("yes"),
        .noCaption = Localization::Get("cancel"),
        .yesCallback = std::move(action),
    });
}

} // namespace OrbPackage::Climbing
