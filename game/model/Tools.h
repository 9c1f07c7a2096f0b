#pragma once

#include "engine/scene/Sequence.h"
#include "framework/core/Observable.h"
#include "framework/core/Timer.h"
#include "framework/core/data/Model.h"
#include "framework/core/meta/Mission.h"
#include "game/model/FieldItemType.h"
#include "game/model/GameType.h"
#include "game/model/rhythm/NoteWriter.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class Material;
class RhythmFeed;
class SkinnedMeshRenderer;
class SongAnalyzer;
} // namespace Engine

namespace OrbPackage {
class AudioPlayer;
}

namespace OrbPackage::Climbing {

class Area;
class Character;
class CharComp;
class Glove;
class Item;
struct AIPlayerInfo;
struct MyMusicEntity;

/// Work that screens, state machines and climbs share across scenes. It lives on a persistent
/// object, so that its sequences survive a scene load. Each concern has a source file of its own.
class Tools final : public ModelOnScene<Tools> {
public:
    static void Describe(Engine::TypeBuilder<Tools>& type);

    // The economy (economy/ToolsEconomy.cpp). These change the player record and leave saving to
    // the caller.

    /// Readies the ladder's rung that waited for this timer, or announces the end of a time boost.
    static void OnCompleteTimer(const TimerEntity& timer);
    static void DayPassOfDailyMission(int passDay);
    static void DayPassOfVideoRewardAds(int day);
    /// Refills an empty wheel on a later day than its last spin, once a climb has been played.
    static void CheckAndResetLuckWheelCount();
    static void CheckAndResetRandomBoxCount();
    /// Opens the area's first stage and completes its mission. False when it was unlocked already.
    static bool UnlockArea(const std::string& id, GameType type);
    /// Walks the trophy road as far as the balance reaches, and gives the ids that this unlocked.
    static std::vector<std::string> CheckTrophyAndUnlockItem();
    /// Does nothing for an item of another kind, or a gift that has been taken.
    static void PayTrophyGiftOnce(const std::string& id);
    /// "C", "B", "A" or "S" for 1 to 4; empty for any other number.
    static std::string IntGradeToString(int grade);

    // The ladder of advertisement rewards (economy/ToolsRewardLadder.cpp). An index is a rung's
    // place in `PrefClimb::_videoAdReward`, or -1 for none.

    /// Starts the next rung of a ladder that has stalled.
    static void InitRewardAdSetting();
    /// The first rung that is ready.
    static int GetRewardAdGetFlagIndex();
    /// The first rung whose timer runs.
    static int GetRewardAdTimerIndex();
    /// The last rung that was taken.
    static int GetRewardAdClearFlagIndex();
    static void StartRewardAds(int rewardIndex);
    static void ResetRewardAdsAndStartNew();
    /// Pays a rung and starts the next one.
    static void GetRewardAd(int rewardIndex);
    static void GetRewardPack(const RewardParamPack& package);

    // Characters (game/play/rig/ToolsCharacters.cpp). Rivals are counted from 0.

    /// Each of these five is null when its id names another kind of item.
    static Character* SelectedChar();
    static Glove* SelectedGlove();
    static Glove* SelectedPreviewGlove();
    static Character* RivalCharOf(int aiIndex);
    static Glove* RivalGloveOf(int aiIndex);

    /// Leaves the scene with one climber of the player's, dressed and fit for the mode.
    static void ReplacePlayerChar();
    static void RemovePlayerCharOnScene();
    static void PlacePlayerCharOnScene();
    static void RemoveRivalCharOnScene();
    static void PlaceRivalCharOnScene();
    static void PlacePlayerShowcaseOnUI(Engine::SceneObject* anchor);

    /// Without a character these dress the player's climber, or every rival; a null one is skipped.
    static void PlaceGloveOnPlayerCha();
    static void PlaceGloveOnPlayerCha(CharComp* playerComp);
    static void PlaceGlovePreviewOnPlayerCha();
    static void PlaceGlovePreviewOnPlayerCha(CharComp* playerComp);
    static void PlaceGloveOnRivalCha();
    static void PlaceGloveOnRivalCha(CharComp* rivalComp, int rivalIndex);
    static void PlaceAccOnPlayerCha();
    static void PlaceAccOnPlayerCha(CharComp* comp);
    static void PlaceAccOnRivalCha();
    static void PlaceAccOnRivalCha(CharComp* comp, int rivalIndex);
    /// Dresses any character as that opponent.
    static void UpdateAIOutfit(CharComp* playerComp, const AIPlayerInfo& info);
    /// A copy of `gloveSkin` under `chaTransform` that moves with the bones of `baseSkin`.
    static Engine::SceneObject* AttachGloveToCha(Engine::SceneObject* chaTransform,
                                                 const Engine::SkinnedMeshRenderer& baseSkin,
                                                 const Engine::SkinnedMeshRenderer& gloveSkin,
                                                 Engine::Material* gloveMat);

    // Notices and sequences (Tools.cpp). The screens that show them listen to the events.

    using Action = std::function<void()>;

    /// Shows a notice for each item in turn, paying gifts as it goes. Replaces a running chain.
    static void CheckAndDisplayUnlockItem(std::vector<std::string> unlockedItems, Action endAction);
    /// Shows a notice for `GameState::_newUnlockArea`, or calls back at once when there is none.
    static void CheckAndDisplayUnlockArea(Action callback);
    /// The search for an opponent, which takes six seconds and then sends "COMPLETE".
    static void OnlineMatchConnecting();
    static void InstantItemGetEffect(Engine::Vec3 pos, FieldItemType type);

    /// The listener opens the notice, and runs the action when that closes.
    static inline OrbAction<Item*, Action> OnItemNotice;
    static inline OrbAction<Area*, Action> OnAreaNotice;
    /// The three stages of the search for an opponent.
    static inline OrbAction<> OnStartConnecting;
    static inline OrbAction<> OnCompleteConnecting;
    static inline OrbAction<> OnShowRivalShowcase;

    // Songs from the device (rhythm/ToolsDeviceSongs.cpp). Reading and previewing stop every
    // sequence that runs on Tools, and replace `GameState::_myMusicStage`.

    enum SongResult { SongMissing, SongRefused, SongReady };
    using SongCallback = std::function<void(int result)>;

    /// Makes a stage of the song. One that is too short, or gives no note, is refused.
    static void ReadMyMusic(const std::shared_ptr<MyMusicEntity>& entity, SongCallback callback);
    /// Loads only the song's clip, for listening.
    static void PreviewListening(const std::shared_ptr<MyMusicEntity>& entity,
                                 SongCallback callback);
    /// Chooses `GameState::_myMusicArea`.
    static void SetMyMusicBG(const std::shared_ptr<MyMusicEntity>& entity);

private:
    void OnStarted() override;

    Engine::Sequence ReadMyMusicCor(std::shared_ptr<MyMusicEntity> entity, SongCallback callback);
    static Engine::Sequence PreviewMyMusic(std::shared_ptr<MyMusicEntity> entity,
                                           SongCallback callback);
    void InitMyMusic(Engine::AudioClip& clip);
    void RhythmDataLoad(Engine::AudioClip& clip);
    void OnBeat(const Engine::Beat& beat) { _noteWriter.OnBeat(beat); }
    void OnOnset(const Engine::Onset& onset) { _noteWriter.OnOnset(onset); }
    void OnInitialized();
    std::string RegenNewNoteFromHolderList() const;

    Engine::Sequence TimeBoostEnd();

    void CheckAndDisplayUnlockItemCallback();
    Engine::Sequence OpenUnlockItem(std::string id);
    Engine::Sequence OpenUnlockArea(std::string id);
    Engine::Sequence OnlineMatchConnectingCo();

    std::vector<std::string> _trophyUnlockItemList;
    Action _trophyUnlockEndAction;
    Action _areaUnlockEndAction;

    Engine::Handle<Engine::RhythmFeed> _eventProvider;
    Engine::Handle<Engine::SongAnalyzer> _analyzer;
    /// Never plays: it only leads the feed through the analysis.
    Engine::Handle<AudioPlayer> _player;
    NoteWriter _noteWriter;
    /// The analysis has been delivered, and the notes are complete.
    bool _initialized = false;
};

} // namespace OrbPackage::Climbing
