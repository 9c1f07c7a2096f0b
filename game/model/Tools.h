#pragma once

#include "engine/scene/Sequence.h"
#include "framework/core/Observable.h"
#include "framework/core/Timer.h"
#include "framework/core/data/Model.h"
#include "framework/core/meta/Mission.h"
#include "game/model/FieldItemType.h"
#include "game/model/rhythm/NoteWriter.h"
#include "game/model/rhythm/ToolsDeviceSongs.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class RhythmFeed;
class SongAnalyzer;
} // namespace Engine

namespace OrbPackage {
class AudioPlayer;
}

namespace OrbPackage::Climbing {

class Area;
class Item;
struct MyMusicEntity;

/// The persistent object of the game, on which the sequences that screens, state machines and
/// climbs share run, so that they survive a scene load. It shows the chains of unlock notices and
/// the search for an opponent, and analyses songs from the device for ToolsDeviceSongs. The other
/// shared operations have a header of their own beside their source: ToolsEconomy,
/// ToolsRewardLadder and ToolsCharacters.
class Tools final : public ModelOnScene<Tools> {
public:
    static void Describe(Engine::TypeBuilder<Tools>& type);

    // The screens that show the notices listen to the events.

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

private:
    void OnStarted() override;

    // Songs from the device (rhythm/ToolsDeviceSongs.cpp).
    using SongCallback = ToolsDeviceSongs::SongCallback;
    friend void ToolsDeviceSongs::ReadMyMusic(const std::shared_ptr<MyMusicEntity>& entity,
                                              SongCallback callback);
    friend void ToolsDeviceSongs::PreviewListening(const std::shared_ptr<MyMusicEntity>& entity,
                                                   SongCallback callback);

    Engine::Sequence ReadMyMusicCor(std::shared_ptr<MyMusicEntity> entity, SongCallback callback);
    static Engine::Sequence PreviewMyMusic(std::shared_ptr<MyMusicEntity> entity,
                                           SongCallback callback);
    void InitMyMusic(Engine::AudioClip& clip);
    void RhythmDataLoad(Engine::AudioClip& clip);
    void OnBeat(const Engine::Beat& beat) { _noteWriter.OnBeat(beat); }
    void OnOnset(const Engine::Onset& onset) { _noteWriter.OnOnset(onset); }
    void OnInitialized();
    std::string RegenNewNoteFromHolderList() const;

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
