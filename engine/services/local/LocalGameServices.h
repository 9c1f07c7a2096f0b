#pragma once

#include "engine/services/local/AccountScreens.h"
#include "engine/services/local/LocalAccount.h"

#include <set>

namespace Engine {

/// An account that lives on this device. Its one player has no friends and signs in without being
/// asked; a board holds that player's best score and nothing invented. A change counts as done
/// only once it is on the disk. Ids that AccountCatalogue does not list are refused.
class LocalGameServices : public GameServices {
public:
    enum class Request { SignIn, Achievement, Score, Board, Open, Read, Commit };

    /// Without screens nothing is shown, and no saved game is ever chosen.
    explicit LocalGameServices(std::unique_ptr<AccountScreens> screens = {});

    void SignIn(Done done) override;
    void SignOut() override { _account.reset(); }
    bool IsSignedIn() const override { return _account.has_value(); }
    PlayerProfile Player() const override;
    std::vector<PlayerProfile> Friends() const override { return {}; }

    void CompleteAchievement(const std::string& id, Done done) override;
    void AdvanceAchievement(const std::string& id, int steps, Done done) override;
    void LoadAchievements(Answer<Achievements> answer) override;
    void ShowAchievements() override;

    void ReportScore(const std::string& board, std::int64_t score, Done done) override;
    void LoadBoard(const std::string& board, int maxRows, Answer<BoardPage> answer) override;
    void ShowBoard(const std::string& board) override;

    void ChooseSavedGame(const SavedGameChoice& choice, Answer<SavedGame> answer) override;
    void OpenSavedGame(const std::string& name, Answer<SavedGame> answer) override;
    void ReadSavedGame(const SavedGame& game, Answer<Bytes> answer) override;
    void CommitSavedGame(const SavedGame& game, Bytes bytes, Done done) override;

    /// For tests: the kinds of request that fail.
    std::set<Request> failing;

private:
    bool Serves(Request request) const { return _account && !failing.contains(request); }
    bool TrySignIn();
    bool TryChange(const std::function<void(LocalAccount&)>& change);
    bool TryAdvance(const std::string& id, int steps);
    int StepsDone(const std::string& id) const;
    std::optional<BoardRow> OwnRow(const std::string& board) const;
    std::vector<SavedGame> NewestSavedGames(int count) const;

    std::unique_ptr<AccountScreens> _screens;
    /// Held while the player is signed in.
    std::optional<LocalAccount> _account;
};

} // namespace Engine
