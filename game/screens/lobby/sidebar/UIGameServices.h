#pragma once

#include "framework/ui/tabs/TabSelect.h"

namespace OrbPackage::Climbing {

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
