#pragma once

#include "framework/core/Observable.h"
#include "framework/core/Serializable.h"
#include "framework/core/Timer.h"
#include "framework/core/meta/Flag.h"
#include "framework/core/meta/Mission.h"
#include "framework/core/meta/Wallet.h"
#include "game/model/GameType.h"
#include "game/model/areas/AreaRecord.h"
#include "game/model/areas/MyMusicEntity.h"

#include <map>

namespace OrbPackage::Climbing {

class Area;

/// How far each effect of one item has been trained.
struct UpgradeRecord {
    static constexpr int MaxEffects = 4;

    static void Describe(Engine::TypeBuilder<UpgradeRecord>& type);

    /// The id of the item, of whatever kind.
    std::string _chaID;
    std::vector<int> _upgradeStep = std::vector<int>(MaxEffects);
};

/// A stock of one consumable.
struct InventoryProperty {
    static const InventoryProperty Null;

    static void Describe(Engine::TypeBuilder<InventoryProperty>& type);

    bool operator==(const InventoryProperty&) const = default;

    std::string _id;
    int _quantity = 0;
    /// When the stock was last topped up; 0 before that.
    double _startTime = 0;
};

/// The player record: everything about the player that lasts between runs. GameCoreState loads and
/// saves it, and whoever changes it tells GameCoreState so. The wallet, flags, missions and day
/// pass work directly on its fields. Dates are OLE Automation dates in local time.
///
/// The names and the order of the described fields are the save format.
class UserData final : public Serializable,
                       public IWallet,
                       public IFlag,
                       public IMission,
                       public IDayPass {
public:
    static constexpr int NoSong = -1;

    static void Describe(Engine::TypeBuilder<UserData>& type);

    /// The record in use; null before start-up.
    static UserData* Instance() { return _instance; }

    ~UserData() override;

    /// Makes this the record in use: adds whatever of the starting content is missing, and binds
    /// the services to it. Runs at every start and after a cloud load.
    void Init();
    void CheckAndResetMyMusicId();

    ObservableLong& Point() override { return _point; }
    ObservableLong& Point2() override { return _point2; }
    ObservableLong& CashPoint() override { return _cashPoint; }
    std::vector<FlagEntity>& FlagArray() override { return _flagEntity; }
    void OnFlagsChanged() override;
    std::map<std::string, MissionState>& MissionDict() override { return _mission; }
    ObservableDouble& RecentDate() override { return _recentPlayTime; }

    // Results. What was never played reads as the default record.
    AreaRecord GetAreaRecord(const std::string& areaId) const;
    StageRecord GetStageRecord(const std::string& areaId, int stageIndex) const;
    /// Without `overwrite`, a record that exists already stays.
    void RegisterStageRecord(const std::string& areaId, int stageIndex,
                             const StageRecord& stageRecord, bool overwrite);
    /// -1 when there is none.
    int GetAvailableStageMaxIndex(const std::string& areaId) const;
    /// The last unlocked area of Speed, Match or Infinity; -1 otherwise.
    int GetAvailableAreaMaxIndex(GameType type) const;
    std::int64_t GetTotalSpeedScore() const;
    std::int64_t GetTotalMatchScore() const;
    /// `stageNum` becomes the index of the area that holds it, or -1.
    std::int64_t GetBestInfinityScore(int& stageNum) const;
    std::int64_t GetTotalRhythmScore() const;
    bool IsStageAllPassedExceptChallenge(const std::string& areaId) const;
    bool IsTripleA(const std::string& areaID) const;
    bool IsTripleS(const std::string& areaID) const;
    int GetTripleACount() const;
    int GetTripleSCount() const;

    // Ownership.
    bool IsAreaUnlocked(const std::string& areaId) const;
    bool IsItemUnlocked(const std::string& itemId) const;
    /// Does nothing for an item that is unlocked already.
    void UnlockItem(const std::string& itemId);
    /// Opens the first stage or all of them, and grants the area's scene as a song background.
    void InitUnlockArea(const std::string& areaId, bool unlockAllStage);
    /// As InitUnlockArea, but opens the stages that are free.
    void InitUnlockRhythmArea(const std::string& areaId);
    /// Whether it is being worn.
    bool HasAccessory(const std::string& itemId) const;

    InventoryProperty GetInventoryProperty(const std::string& id) const;
    void AppendToInventory(const std::string& id, int quantity);
    /// False, and nothing changes, when there are too few.
    bool RemoveFromInventory(const std::string& id, int quantity);
    bool HasEnoughInInventory(const std::string& id, int quantity) const;

    // The song and the stage last chosen in the category that the lobby shows.
    int RecentRhythmAreaIndex() const;
    void SetRecentRhythmAreaIndex(int index);
    int RecentRhythmStageIndex() const;
    void SetRecentRhythmStageIndex(int index);

    /// The highest grade licence reached.
    ObservableInt _playerGrade;
    /// Gems.
    ObservableLong _cashPoint;
    /// Trophies.
    ObservableLong _point2;
    /// Coins.
    ObservableLong _point;
    std::vector<FlagEntity> _flagEntity;
    std::map<std::string, MissionState> _mission;
    /// The day last seen.
    ObservableDouble _recentPlayTime;
    /// When the advertisement ladder last started a rung.
    ObservableDouble _recentRewardAdDate;
    /// As of the last save; Timer has the running ones.
    std::vector<TimerEntity> timerEntities;
    std::vector<InventoryProperty> _inventory;
    std::vector<std::string> _unlockedItem;
    std::vector<std::string> _unlockedArea;
    ObservableString _character;
    ObservableString _glove;
    std::vector<std::string> _accessoryList;
    /// The consumable last chosen.
    std::string _recentSelectedMisc;
    double _recentLuckyWheelTime = 0;
    int _luckyWheelAvailableCount = 0;
    int _luckyWheelRewardAdAvailableCount = 0;
    double _recentRandomBoxTime = 0;
    int _randomBoxAvailableCount = 0;
    int _randomBoxRewardAdAvailableCount = 0;
    std::map<std::string, UpgradeRecord> _upgradeRecordDict;
    MyMusicEntity::List _myMusic;
    ObservableInt _recentOnlineMatchIndex;
    ObservableInt _recentOnlineMatchFeeIndex;
    GameType _recentSelectedGameType = GameType::Speed;
    ObservableInt _recentSpeedAreaIndex;
    ObservableInt _recentMatchAreaIndex;
    ObservableInt _recentInfinityAreaIndex;
    /// These two seed the first category of a record that has no choices by category.
    ObservableInt _recentRhythmAreaIndex;
    ObservableInt _recentRhythmStageIndex;
    ObservableInt _recnetRhythmCategoryIndex;
    std::vector<int> _recentRhythmAreaIndexArr;
    std::vector<int> _recentRhythmStageIndexArr;
    OrbAction<int> _onRhythmAreaIndexChange;
    OrbAction<int> _onRhythmStageIndexChange;
    ObservableInt _recentMyMusicId;
    ObservableInt _recentMyMusicSortType;
    ObservableBool _recentMyMusicSortOrder;
    std::int64_t _totalOnlineMatchEarnedCoin = 0;
    std::map<std::string, AreaRecord> _areaRecord;
    /// The boosts carried into the next climb, in slot order, as of the last save;
    /// PlayerState.Main has the working list.
    std::vector<std::string> _carriedBoosts;

private:
    void GrantStartingContent();
    void RepairEquipment();
    void RepairRecentChoices();
    void BindServices();
    /// Hands the saved timers to Timer, which carries on with them.
    void ResumeTimers() const;
    /// Dresses the player as the record says, with the boosts that it carried.
    void ResumeOutfit();
    bool AddUnlockedArea(const Area& area);
    bool HasGradeOnEveryStage(const std::string& areaId, int grade) const;
    std::int64_t SumTotalScores(GameType type) const;

    static inline Engine::Handle<UserData> _instance;
};

} // namespace OrbPackage::Climbing
