#pragma once

#include "engine/base/Assert.h"
#include "framework/core/Observable.h"
#include "framework/core/data/Model.h"
#include "game/model/JudgeType.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/areas/AreaRecord.h"
#include "game/model/areas/AreaRhythm.h"
#include "game/model/areas/AreaSpeed.h"
#include "game/model/areas/MyMusicEntity.h"
#include "game/model/items/Item.h"
#include "game/model/wall/IStageBuilder.h"

#include <optional>
#include <span>

namespace OrbPackage::Climbing {

/// The climb that is being set up or played, and the lobby's current choices. Nothing here is
/// saved. Times are engine time, and 0 means "not started".
///
/// The lobby sets the mode, area and stage. The state machines then call Standby, GameReady, the
/// mode's init, ready and go steps and GameStart; at the goal its end step; and last GameEnd.
/// A continue repeats only the go step and GameStart.
class GameState final : public ModelStable<GameState> {
public:
    /// The page or tab that the next screen opens on.
    struct MenuVarSub {
        static void Describe(Engine::TypeBuilder<MenuVarSub>& type);

        ObservableInt _category;
        ObservableInt _equipmentCategory;
        ObservableInt _missionCategoy;
        ObservableInt _creditCatrgoy;
        ObservableInt _rewardCategoty;
    };

    static constexpr int NotCleared = -1;
    static constexpr float NoSwitchHolderYet = -100;

    static void Describe(Engine::TypeBuilder<GameState>& type);

    static bool IsInMainScene();
    static bool IsInGameScene();
    /// One of the scenes in which a climb is played.
    static bool IsGameScene(std::string_view scene);

    void Init() override;

    // The stage (GameState.cpp).

    /// The climb's area, which must be of that kind.
    template <class Kind>
    Kind& CurrentArea() const
    {
        return dynamic_cast<Kind&>(*_currentArea);
    }

    /// The stage of a climb to music.
    const RhythmStage& CurrentSong() const
    {
        const std::optional<RhythmStage>& song =
            _gameType == GameType::MyMusic ? _myMusicStage : _rhythmStage;
        ENGINE_ASSERT(song.has_value());
        return *song;
    }

    /// The largest int in Infinity.
    int GetGoalStep() const;
    /// The rival of the next duels, in place of the authored one.
    void SetDuelOpponent(const AIPlayerInfo& opponent);
    void GetHolderInfo(int& straightMinHeight, int& straightMaxHeight, int& goalHeight) const;
    /// The chance of a rock at a step, in percent.
    int GetRockThrowRatio() const;
    bool CheckPlayerReachCheckpointLine() const;
    /// The time of a lane's first note, or of the note before that one. -1 when the lane is empty,
    /// and 0 when no note comes before.
    static float GetFirstNoteTime(const std::vector<HolderProperty>& notes, int type,
                                  bool searchPrevNoteTime);

    // Stats (GameStateStats.cpp).

    float GetPlayerPowState() const;
    /// The standard stats plus the items' trained effects. Null items are skipped.
    static EffectStruct GetEffectStruct(std::span<const Item* const> items);
    static float GetEffectMagnitude(std::span<const Item* const> items, EffectType type);
    void SnapEffectStructOfEquippedItem();
    void SnapEffectStructOfSelectedItem();

    // The steps of a climb (GameStateSteps.cpp). OnlineMatch uses those of Match.

    /// Before the climb's scene loads, since its builder reads the notes and the climbers' number.
    void Standby();
    void GameReady();
    /// The climbers' final stats must have been snapped.
    void GameStart();

    void StageInitSpeed();
    void StageReadySpeed();
    void StageGoSpeed();
    void StageEndSpeed();
    void StageInitInfinity();
    void StageReadyInfinity();
    void StageGoInfinity() { StageGoSpeed(); }
    void StageInitMatch();
    void StageReadyMatch();
    void StageGoMatch();
    void StageEndMatch() { StageEndSpeed(); }
    void StageInitRhythm() { StageInitSpeed(); }
    void StageReadyRhythm();
    void StageGoRhythm() { StageGoSpeed(); }
    void StageEndRhythm() { StageEndSpeed(); }
    void StageInitMyMusic() { StageInitSpeed(); }
    void StageReadyMyMusic();
    void StageGoMyMusic() { StageGoSpeed(); }
    void StageEndMyMusic() { StageEndSpeed(); }

    void OnPlayerGetItem(FieldItemType type);
    /// Starts a new Infinity period.
    void OnPlayerGetCheckPoint();

    // The end of a climb (GameStateEnd.cpp).

    /// Pays the climb and writes its results into the player record. Acts once for each climb.
    void GameEnd();
    void GameEndMyMusic();
    /// A RhythmGrade, or NotCleared.
    int GetCurrentRhythmGrade() const;
    /// Of a climb that has ended, without the time that play was held.
    float ClimbSeconds() const { return _endTime - _startTime - _pauseTime; }
    static std::string GetLeaderboardID();
    /// 1 when the area's next stage is open, 2 when this was its last and the next area is, else 0.
    int GetNextStageStepType() const;

    /// The rules and the builders work only while this is true.
    ObservableBool _isPlaying;
    /// The end has been booked: climbers and hazards stop reacting.
    bool _isGameEnd = false;
    bool _isPreDesignedStage = false;
    GameType _gameType = GameType::Speed;
    bool _mainPlayerRetire = false;
    /// The Infinity head start has been bought.
    bool _isElevator = false;
    /// The steps that this climb's head start gave: the player's step less this is the wall's
    /// index.
    int _headStartStep = 0;
    /// The ground of an Infinity area, which the head start hides.
    Engine::Handle<Engine::SceneObject> _currentInfinityField;
    /// How often this climb's coins have been doubled.
    ObservableInt _coinDoubleBonusCount;
    ObservableInt _resurrectBonusCount;
    int _gameStartCountAfterStartup = 0;
    int _gamePlayCountAfterStartup = 0;
    /// A continue has been paid for in this climb.
    bool _isRetryGame = false;
    int _currentRhythmBpm = 0;
    ObservableBool _isFeverTime;
    float _feverStartTime = 0;
    float _currentGameFeverLength = 0;
    ObservableBool _isCoinFeverTime;
    float _coinFeverStartTime = 0;
    float _currentGameCoinFeverLength = 0;
    int _recentFeverEndIndex = 0;
    /// The player and the rivals.
    int _playerNumber = 1;
    int _gainedCoin = 0;
    int _gainedTrophy = 0;
    float _startTime = 0;
    float _endTime = 0;
    /// Seconds that do not count towards the climb's time.
    float _pauseTime = 0;
    float _infinityPeriodStartTime = 0;
    float _infinityPeriodLimitTime = 0;
    int _currentSelectConsumableSlot = 0;
    float _currentGameMissStunTime = 0;
    bool _stageIsClear = false;

    Engine::Handle<Area> _currentArea;
    int _stageNum = 0;
    SpeedStage _speedStage;
    MatchStage _matchStage;
    std::optional<RhythmStage> _rhythmStage;
    std::shared_ptr<MyMusicEntity> _currentMusicEntity;
    std::optional<RhythmStage> _myMusicStage;
    Engine::Handle<AreaUnlockItem> _myMusicArea;
    /// One for each step of the song being played.
    std::vector<HolderProperty> _notes;
    Engine::Handle<IStageBuilder> _stageBuilder;
    /// By rival number.
    std::vector<AIPlayerInfo> _aiPlayer;

    /// The showcase model wears the item being looked at.
    ObservableBool _usePreviewItem;
    ItemType _selectedItemType = ItemType::Character;
    /// In its kind's list.
    ObservableInt _selectedItemIndex;
    EffectStruct _equippedItemEffect;
    EffectStruct _selectedItemEffect;
    // NOLINTNEXTLINE(bugprone-reserved-identifier): a public name that the lobby's screens use.
    OrbAction<> _OnSelectedItemChange;
    bool _disableItemPreview = false;
    /// A reward or connecting sequence is running, and the lobby's bar must not interrupt it.
    bool _focusedActionActived = false;
    bool _useQuickGameTypeSelect = false;
    bool _useQuickStageSelect = false;
    ObservableInt _selectedSpeedAreaIndex;
    ObservableInt _selectedInfinityAreaIndex;
    ObservableInt _selectedMatchAreaIndex;
    ObservableInt _selectedRhythmAreaIndex;
    ObservableInt _selectedStageIndex;
    ObservableInt _selectedRhythmCategory;

    /// The stage's record as it was before this climb.
    StageRecord _oldStageRecord;
    /// An area for the results to announce.
    std::string _newUnlockArea;
    /// The step of the climb's first switch, once it has been built.
    float _firstSwitchHolderAppearHeight = NoSwitchHolderYet;
    // What a song's results announce.
    bool _newTripleS = false;
    bool _newTripleA = false;
    bool _newUnlockChallenge = false;
    bool _firstClear = false;
    // Music times of each lane's first note and of the note before it; 0 once its tip was shown.
    float _rhythmTipTime1 = 0;
    float _rhythmTipTime2 = 0;
    float _rhythmTipTime1prev = 0;
    float _rhythmTipTime2prev = 0;

    /// With the lane whose tip is shown.
    OrbAction<int> _onTipActive;
    OrbAction<> _onRewardAdsGetted;
    OrbAction<> _onMissionRewardGetted;
    OrbAction<> _onTrophyRewardGetted;
    OrbAction<> _onFirstSwitchHolderAppear;
    OrbAction<> _onGameReadyCountStart;
    /// A step of the player's was judged.
    OrbAction<JudgeType> _onJudged;
    /// With the rival's name in the player's language.
    OrbAction<std::string> _onRivalEliminated;
    /// The climb has come to what the tip of that name explains, such as "Fever".
    OrbAction<std::string> _onTipDue;
    MenuVarSub _menuVarSub;
    ObservableInt _giftCategory;

private:
    std::pair<int, int> StraightRunLimits() const;

    void ResetClimb();
    void SetUpMode();
    void SetUpNotes(const RhythmStage& stage);
    void StartInfinityPeriod(int step);
    void BuildWall();
    static void WaitAtTheFoot();
    void StartCount() const;
    void ReportColumnClimb(const char* modeName) const;

    bool BookEnd();
    void PlayEndSounds() const;
    void PayGains() const;
    void AddModeBonus();
    void AddSpeedBonus();
    void RecordStage();
    bool IsBestTime(float oldBest) const;
    void RewardGrade(int oldGrade, int newGrade);
    void OpenNextStage() const;
    void RecordArea() const;

    /// The duel's opponent as authored, which a race's rivals overwrite in `_aiPlayer`.
    AIPlayerInfo _duelOpponent;
};

} // namespace OrbPackage::Climbing
