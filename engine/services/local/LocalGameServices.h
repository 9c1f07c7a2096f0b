#pragma once

#include "engine/content/Asset.h"
#include "engine/services/GameServices.h"

#include <set>
#include <vector>

namespace Engine {

class Sprite;

/// What an account service would have been told about the game: its achievements and its boards.
/// Titles and descriptions are keys of the text tables.
class AccountCatalogue final : public Asset {
public:
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        std::string id;
        std::string title;
        std::string description;
        Handle<Sprite> icon;
        /// How many complete an achievement.
        int steps = 1;
    };

    static void Describe(TypeBuilder<AccountCatalogue>& type);
    /// The file "Services/Account"; an empty catalogue when there is none.
    static const AccountCatalogue& Current();

    const Entry* FindAchievement(std::string_view id) const;
    const Entry* FindBoard(std::string_view id) const;

    std::string playerName;
    std::vector<Entry> achievements;
    std::vector<Entry> boards;
};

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

/// All that the account on this device holds, kept in one file of the storage folder.
struct LocalAccount {
    struct Save {
        SavedGame info;
        Bytes bytes;
    };

    static constexpr std::string_view FileName = "account.txt";

    /// A damaged file is set aside and gives an empty account. These two throw StorageError.
    static LocalAccount Read();
    void Write() const;

    std::map<std::string, int> achievementSteps;
    std::map<std::string, std::int64_t> bestScores;
    std::map<std::string, Save> saves;
};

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
    /// The signed-in account, unless a test makes this kind of request fail.
    const LocalAccount* AccountFor(Request request) const
    {
        return _account && !failing.contains(request) ? &*_account : nullptr;
    }
    bool Serves(Request request) const { return AccountFor(request) != nullptr; }
    bool TrySignIn();
    bool TryChange(const std::function<void(LocalAccount&)>& change);
    bool TryAdvance(const std::string& id, int steps);
    int StepsDone(const std::string& id) const;
    std::optional<BoardRow> OwnRow(const std::string& board) const;
    static std::vector<SavedGame> NewestSavedGames(const LocalAccount& account, int count);

    std::unique_ptr<AccountScreens> _screens;
    /// Held while the player is signed in.
    std::optional<LocalAccount> _account;
};

} // namespace Engine
