#pragma once

#include "engine/base/Codec.h"
#include "engine/base/DateTime.h"
#include "engine/services/Service.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Engine {

struct PlayerProfile {
    std::string id;
    std::string name;
    /// For Device::Fetch; may be empty.
    std::string pictureAddress;
};

struct BoardRow {
    std::string playerId;
    /// From 1.
    int rank = 0;
    std::int64_t score = 0;
};

/// The best of all players and all time.
struct BoardPage {
    std::vector<BoardRow> rows;
    /// The signed-in player's row, wherever it stands.
    std::optional<BoardRow> own;
};

struct SavedGame {
    /// Empty for one that the player has just asked to create.
    std::string name;
    std::string description;
    std::chrono::seconds playedTime{};
    DateTime savedAt;
};

/// How the player is asked for a saved game.
struct SavedGameChoice {
    std::string title;
    int maxListed = 1;
    bool mayCreate = false;
    bool mayDelete = false;
};

/// The player's account: achievements, leaderboards and saved games, with its own screens for
/// them. While nobody is signed in, every request fails.
class GameServices : public Service<GameServices> {
public:
    using Done = std::function<void(bool success)>;
    /// Gets nothing when the request failed.
    template <class T>
    using Answer = std::function<void(std::optional<T>)>;
    /// Whether each achievement is complete, by id.
    using Achievements = std::map<std::string, bool>;

    virtual void SignIn(Done done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    /// Whoever is signed in.
    virtual PlayerProfile Player() const = 0;
    virtual std::vector<PlayerProfile> Friends() const = 0;

    virtual void CompleteAchievement(const std::string& id, Done done) = 0;
    virtual void AdvanceAchievement(const std::string& id, int steps, Done done) = 0;
    virtual void LoadAchievements(Answer<Achievements> answer) = 0;
    virtual void ShowAchievements() = 0;

    /// A board keeps each player's best score.
    virtual void ReportScore(const std::string& board, std::int64_t score, Done done) = 0;
    virtual void LoadBoard(const std::string& board, int maxRows, Answer<BoardPage> answer) = 0;
    /// All boards when `board` is empty.
    virtual void ShowBoard(const std::string& board) = 0;

    /// Answers with nothing when the player leaves without a choice.
    virtual void ChooseSavedGame(const SavedGameChoice& choice, Answer<SavedGame> answer) = 0;
    /// A new name opens an empty one. Of versions in conflict, the longest played is kept.
    virtual void OpenSavedGame(const std::string& name, Answer<SavedGame> answer) = 0;
    virtual void ReadSavedGame(const SavedGame& game, Answer<Bytes> answer) = 0;
    /// Stores the bytes with the description and the played time of `game`.
    virtual void CommitSavedGame(const SavedGame& game, Bytes bytes, Done done) = 0;
};

} // namespace Engine
