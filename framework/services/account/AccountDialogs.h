#pragma once

#include "engine/services/local/LocalGameServices.h"

namespace OrbPackage {

/// Shows the account on this device in the game's own dialogs and toasts.
class AccountDialogs final : public Engine::AccountScreens {
public:
    void AnnounceAchievement(const Engine::AccountCatalogue::Entry& achievement) override;
    void ShowAchievements(const std::vector<AchievementRow>& rows) override;
    void ShowBoards(const std::vector<BoardSummary>& boards) override;
    void ShowSavedGames(const Engine::SavedGameChoice& choice,
                        const std::vector<Engine::SavedGame>& games, OnVerdict onVerdict) override;
};

} // namespace OrbPackage
