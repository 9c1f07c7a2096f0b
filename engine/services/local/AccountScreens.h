#pragma once

#include "engine/services/GameServices.h"
#include "engine/services/local/AccountCatalogue.h"

namespace Engine {

/// The screens of the local account, which the game draws in its own style and language.
class AccountScreens {
public:
    struct AchievementRow {
        const AccountCatalogue::Entry* entry = nullptr;
        int stepsDone = 0;
    };
    struct BoardSummary {
        const AccountCatalogue::Entry* entry = nullptr;
        /// The player's row, once there is a score.
        std::optional<BoardRow> own;
    };
    enum class Verdict { Leave, Choose, Delete };
    /// The saved game that is meant; one without a name is to be created.
    using OnVerdict = std::function<void(Verdict, const SavedGame&)>;

    virtual ~AccountScreens() = default;

    virtual void AnnounceAchievement(const AccountCatalogue::Entry& achievement) = 0;
    virtual void ShowAchievements(const std::vector<AchievementRow>& rows) = 0;
    virtual void ShowBoards(const std::vector<BoardSummary>& boards) = 0;
    /// Calls back once, when the screen has gone.
    virtual void ShowSavedGames(const SavedGameChoice& choice, const std::vector<SavedGame>& games,
                                OnVerdict onVerdict) = 0;
};

} // namespace Engine
