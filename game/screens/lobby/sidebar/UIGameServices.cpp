/*
 * Ties the account panel's buttons to the game services and keeps one of two faces in step with
 * the sign-in. The panel listens to login and logout only between OnEnabled and OnDisabled, so
 * OnEnabled first reads the present state. Both cloud buttons go through Confirm, which hands the
 * transfer to a dialog as its yes action.
 */
#include "game/screens/lobby/sidebar/UIGameServices.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/dialogs/ToasterMessage.h"

namespace OrbPackage::Climbing {
namespace {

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
    _stateTab.Select(Services().IsAuthenticated() ? SignedInFace : SignedOutFace);
    GameServiceManager::OnLogout.Add(this, &UIGameServices::LogoutSuccess);
    GameServiceManager::OnLogin.Add(this, &UIGameServices::LoginSuccess);
}

void UIGameServices::OnDisabled()
{
    // Pairs with the two Add calls of OnEnabled, so that enabling the panel again does not stack
    // its handlers on earlier ones.
    GameServiceManager::OnLogout.RemoveAllOf(this);
    GameServiceManager::OnLogin.RemoveAllOf(this);
}

void UIGameServices::ButtonActLogin()
{
    // A player who is signed in already is answered false, which must not show the signed-out face.
    Services().SignIn(Engine::Guarded(this, [this](bool) {
        if (Services().IsAuthenticated())
            LoginSuccess();
        else
            LogoutSuccess();
    }));
}

void UIGameServices::ButtonActLogout()
{
    Services().SignOut();
    // Shows the signed-out face without waiting for OnLogout; should the event arrive too, it
    // selects the same face again.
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
    // The action captures nothing of the panel, so it can still run if the panel has gone by the
    // time the player answers.
    Confirm("cloudSave", "cloudSaveDec", [] { Services().CloudSave(); });
}

void UIGameServices::ButtonActLoadCloud()
{
    Confirm("cloudLoad", "cloudLoadDec", [] { Services().CloudLoad(); });
}

void UIGameServices::Confirm(std::string_view titleKey, std::string_view messageKey,
                             std::function<void()> action) const
{
    if (!Services().IsAuthenticated()) {
        // Without a toaster the message is dropped, but the action is refused either way.
        if (ToasterMessage::Instance())
            ToasterMessage::PopMessage(Localization::Get("noConnect"));
        return;
    }
    ModalNormal::Show({
        .title = Localization::Get(titleKey),
        .message = Localization::Get(messageKey),
        .yesCaption = Localization::Get("yes"),
        .noCaption = Localization::Get("cancel"),
        .yesCallback = std::move(action),
    });
}

} // namespace OrbPackage::Climbing
