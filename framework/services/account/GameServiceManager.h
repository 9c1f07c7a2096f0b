#pragma once

#include "engine/render/Sprite.h"
#include "engine/services/GameServices.h"
#include "framework/core/Observable.h"
#include "framework/core/Serializable.h"
#include "framework/core/data/Model.h"
#include "framework/core/data/Pref.h"

#include <cstdint>
#include <set>
#include <string>

namespace Engine {
class Sprite;
}

namespace OrbPackage {

/// One row of a leaderboard.
struct RankData {
    std::string _name;
    std::int64_t _score = 0;
    /// From 1.
    int _rank = 0;
    bool _isPlayer = false;
    /// The engine time after which the rank is asked for again.
    float _updateTime = 0;
};

class IWallet;

/// The game's side of cloud saves: whoever holds the player record.
class ICloudRecordOwner {
public:
    virtual ~ICloudRecordOwner() = default;

    virtual IWallet& Balances() = 0;
    /// The record, brought up to date and saved on the device.
    virtual const Serializable& RecordForCloud() = 0;
    /// Makes `record` the player's and saves it. Throws Engine::DataError, having changed nothing,
    /// when it is no player record.
    virtual void AdoptRecord(const std::shared_ptr<Serializable>& record) = 0;
    /// A cloud load has succeeded, and the flow is about to hear of it.
    virtual void OnCloudLoaded() = 0;
};

/// How the last sign-in went, as kept in the preference "Login".
enum class LoginState { NeverTried = 0, SignedOut = 1, SignedIn = 2 };

/// The game's way to the player's account: signing in, achievements, scores, ranks, profile
/// pictures and the cloud copy of the player record. Any callback may be empty.
class GameServiceManager final : public ModelOnScene<GameServiceManager> {
public:
    using Done = std::function<void(bool)>;
    /// Gets 0 for a player without a rank.
    using RankAnswer = std::function<void(int)>;
    struct RankEntry {
        std::string playerId;
        RankData data;
    };
    /// In the order in which the rows arrived.
    using RankCache = std::vector<RankEntry>;

    static void Describe(Engine::TypeBuilder<GameServiceManager>& type);

    static LoginState StoredLogin();
    bool IsAuthenticated() const;
    /// Answers false at once when signed in already.
    void SignIn(const Done& callback);
    void SignOut();
    /// "-" for anyone but a friend.
    std::string GetUserName(const std::string& playerId) const;
    /// "-" and "" while signed out.
    std::string GetPlayerName() const;
    std::string GetPlayerID() const;

    /// Does nothing while signed out, and then does not call back.
    void UnlockAchievement(const std::string& id, const Done& callback = {});
    void IncrementAchievement(const std::string& id, int steps, Done callback = {});
    void LoadAchievement();
    void InitService() { achievementCache.clear(); }
    void ShowAchievementsUI();

    /// Reports only a score that beats the last one reported since signing in.
    void ReportScore(std::int64_t score, const std::string& board, const Done& callback = {});
    /// Through the rank cache, which it fills.
    void LoadPlayerRank(const std::string& board, const RankAnswer& callback);
    void UpdateRank(const std::string& board, const RankAnswer& callback);
    /// Null for any board but that of the total score.
    RankCache* GetLeaderboard(const std::string& board);
    /// The cached rows, best first; empty when there are none. `rank` gets the player's, or 0.
    std::vector<RankData> GetLeaderboardRankData(const std::string& board, int& rank);
    /// All boards when `board` is empty.
    void ShowLeaderboardUI(const std::string& board = {});

    /// Both end in a toast, except that a successful load sends "EXIT_LOAD" to the flow.
    void CloudSave();
    void CloudLoad();
    /// The saved game's own name; to save one that has none, a new name.
    static std::string GetFileName(const Engine::SavedGame& game, bool isSave);
    /// `bytes` may as well be a UTF-8 text.
    void SaveGame(Engine::SavedGame game, Engine::Bytes bytes, std::chrono::seconds playedTime);
    void SaveGame(Engine::SavedGame game, Engine::Bytes bytes, std::int64_t playedSeconds);
    /// Throws Engine::DataError for anything but a player record.
    void NewUserData(const std::shared_ptr<Serializable>& record);

    /// The picture that was loaded from the address, or else the computer opponent's.
    Engine::Sprite* GetProfileIcon(const std::string& address) const;
    void LoadProfileIcon(const std::string& address);
    void LoadMyProfile();

    /// The sign-in was found lost while the lobby was showing.
    static inline OrbAction<> OnLogout;
    /// A sign-in succeeded, whoever asked for it.
    static inline OrbAction<> OnLogin;
    static inline Engine::Handle<ICloudRecordOwner> recordOwner;

private:
    void OnCreated() override;
    void OnStarted() override { LoadMyProfile(); }
    void OnFrame() override;

    void OnSignedIn();
    void CacheProfileIcon(const std::string& address, Engine::ByteView png);

    void OnScoreReported(std::int64_t score, const std::string& board, bool success);
    void RefillRankCache();
    RankData* FindCachedRank(const std::string& board, const std::string& playerId);
    void CacheRanks(const std::string& board, const Engine::BoardPage& page);

    void ChooseSavedGame(const Engine::SavedGameChoice& choice, bool isSave);
    void OnSavedGameChosen(const std::optional<Engine::SavedGame>& game);
    void OnSavedGameOpened(const std::optional<Engine::SavedGame>& game);
    void OnSavedGameRead(const std::optional<Engine::Bytes>& bytes);

    std::map<std::string, bool> achievementCache;
    /// By board, the best score reported since signing in, and the best that was accepted.
    std::map<std::string, std::int64_t> leaderboardCache;
    std::map<std::string, std::int64_t> _acceptedScores;
    /// Whether the cloud flow in progress saves or loads.
    bool isSaving = false;
    std::map<std::string, std::unique_ptr<Engine::Sprite>> profileIconCache;
    std::set<std::string> profileIconIsLoading;
    RankCache totalScoreLeaderboard;
    std::string _totalScoreBoardId;
    Engine::Handle<Engine::Sprite> cpuIcon;
    /// Seconds for which the sign-in has been watched.
    float timer = 0;
};

/// What GameServiceManager is authored with.
class GameServiceSettings final : public Pref<GameServiceSettings> {
public:
    static void Describe(Engine::TypeBuilder<GameServiceSettings>& type);

    /// The one board whose rows are cached.
    std::string totalScoreBoardId;
    /// Shown for a player whose picture is not known.
    Engine::Handle<Engine::Sprite> cpuIcon;
};

} // namespace OrbPackage
