/*
 * Turns a song file from the device into a stage, or into a bare clip for preview. Reading runs as
 * a sequence on Tools: LoadSong fills the clip, InitMyMusic attaches _noteWriter to the feed and
 * starts the analysis, and OnInitialized pushes the result through the feed and sets _initialized,
 * which the waiting sequence polls before it stores the stage. StartSongAnalysis has to run before
 * the first read, because it creates the analyser and the player and sets the owner that listeners
 * are registered under. A sequence that runs to its end reports one SongResult through the
 * callback.
 */
#include "game/model/rhythm/ToolsDeviceSongs.h"

#include "game/model/Tools.h"

#include "engine/audio/AudioClipLoad.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/analysis/RhythmFeed.h"
#include "engine/audio/analysis/SongAnalyzer.h"
#include "engine/base/Random.h"
#include "engine/content/Content.h"
#include "framework/services/audio/AudioPlayer.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "game/model/climb/GameState.h"
#include "game/model/items/Item.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

namespace {

constexpr float ShortestSongSeconds = 30;
constexpr float LongestPreviewSeconds = 600;
constexpr float MissingPathDelaySeconds = 1;
constexpr float BeatAngle = 60;
constexpr float StartBeatAngle = -30;

void ForgetLastSong(GameState& climb)
{
    std::optional<RhythmStage>& stage = climb._myMusicStage;
    if (stage && stage->_musicClip)
        stage->_musicClip->Destroy();
    stage.reset();
}

/// Leaves `clip` null when there is no file that decodes.
Engine::Sequence LoadSong(GameState& climb, std::string path,
                          Engine::Handle<Engine::AudioClip>* clip)
{
    // An empty path leaves the previous stage and its clip in place, since ForgetLastSong comes
    // only after this return.
    if (path.empty()) {
        co_await Engine::Seconds(MissingPathDelaySeconds);
        co_return;
    }
    ForgetLastSong(climb);
    Engine::AudioClipLoad load(path);
    co_await Engine::NextFrame();
    co_await Engine::Until([&load] { return load.IsDone(); });
    *clip = load.TakeClip();
}

} // namespace

void ToolsDeviceSongs::StartSongAnalysis(const Engine::Object& owner)
{
    _listenerOwner = &owner;
    const auto feeds = Engine::Content::LoadFolder<Engine::RhythmFeed>("Audio");
    _eventProvider = feeds.empty() ? nullptr : feeds.front();

    Engine::SceneObject* object = Engine::SceneObject::Create("[analyzer]");
    object->KeepAcrossScenes();
    _analyzer = object->Add<Engine::SongAnalyzer>();
    _player = object->Add<AudioPlayer>();
    _player->audioSource = object->Add<Engine::AudioSource>();
    _player->targets = {_eventProvider};
}

void ToolsDeviceSongs::ReadMyMusic(const std::shared_ptr<MyMusicEntity>& entity,
                                   SongCallback callback)
{
    Tools& tools = *Tools::Instance();
    // A read still under way is dropped here, and its callback is not called.
    tools.StopAllSequences();
    ToolsDeviceSongs& songs = tools;
    tools.StartSequence(songs.ReadMyMusicCor(*GameState::Instance(), entity, std::move(callback)));
}

void ToolsDeviceSongs::PreviewListening(const std::shared_ptr<MyMusicEntity>& entity,
                                        SongCallback callback)
{
    Tools& tools = *Tools::Instance();
    tools.StopAllSequences();
    tools.StartSequence(PreviewMyMusic(*GameState::Instance(), entity, std::move(callback)));
}

Engine::Sequence ToolsDeviceSongs::ReadMyMusicCor(GameState& climb,
                                                  std::shared_ptr<MyMusicEntity> entity,
                                                  SongCallback callback)
{
    Engine::Handle<Engine::AudioClip> clip;
    co_await LoadSong(climb, entity->_filePath, &clip);
    if (!clip)
        co_return callback(SongMissing);
    // A clip of exactly 30 seconds passes. Unlike the preview, reading sets no upper limit.
    if (clip->Length() < ShortestSongSeconds) {
        ToasterMessage::PopMessage(Localization::Get("mmDesc"), nullptr, "outClick");
        clip->Destroy();
        co_return callback(SongRefused);
    }

    InitMyMusic(*clip);
    // InitMyMusic has cleared _initialized, so the flag of an earlier song cannot end this wait.
    co_await Engine::Until([this] { return _initialized; });
    // The clip is not destroyed on this path: _player still holds it, and the next RhythmDataLoad
    // destroys it.
    if (std::ranges::none_of(_noteWriter.Notes(), &HolderProperty::IsNote))
        co_return callback(SongRefused);

    climb._myMusicStage = {._musicClip = clip,
                           ._startWait = _noteWriter.StartWait(),
                           ._bpm = _noteWriter.Bpm(),
                           ._length = clip->Length(),
                           ._noteString = RegenNewNoteFromHolderList(),
                           ._beatAngle = BeatAngle,
                           ._startBeatAngle = StartBeatAngle};
    // The cast drops the fraction, so 128.7 becomes 128, while the stage takes the value as the
    // writer gives it.
    climb._currentRhythmBpm = static_cast<int>(_noteWriter.Bpm());
    callback(SongReady);
}

Engine::Sequence ToolsDeviceSongs::PreviewMyMusic(GameState& climb,
                                                  std::shared_ptr<MyMusicEntity> entity,
                                                  SongCallback callback)
{
    Engine::Handle<Engine::AudioClip> clip;
    co_await LoadSong(climb, entity->_filePath, &clip);
    if (!clip)
        co_return callback(SongMissing);
    if (clip->Length() < ShortestSongSeconds || clip->Length() > LongestPreviewSeconds) {
        clip->Destroy();
        co_return callback(SongRefused);
    }
    // Only the clip is given; the other fields take their defaults, so this stage carries no
    // analysed notes.
    climb._myMusicStage = {._musicClip = clip};
    callback(SongReady);
}

void ToolsDeviceSongs::InitMyMusic(Engine::AudioClip& clip)
{
    _initialized = false;
    _noteWriter = {};
    // A song abandoned before its analysis came left its listeners behind.
    StopListening();
    // Listeners go in before RhythmDataLoad starts the analysis, so that no beat, onset or result
    // is missed.
    _eventProvider->OnBeat.Add(
        {_listenerOwner, [this](const Engine::Beat& beat) { _noteWriter.OnBeat(beat); }});
    _eventProvider->OnOnset.Add(
        {_listenerOwner, [this](const Engine::Onset& onset) { _noteWriter.OnOnset(onset); }});
    _analyzer->OnAnalysed.Add({_listenerOwner, [this] { OnInitialized(); }});
    RhythmDataLoad(clip);
}

void ToolsDeviceSongs::RhythmDataLoad(Engine::AudioClip& clip)
{
    // Looking ahead by the whole song, the feed announces all of it at once.
    _eventProvider->lookAhead = std::floor(clip.Length());
    // The old clip has to be fetched from the player before SetAudioClip replaces it.
    if (Engine::AudioClip* lastSong = _player->audioClip())
        lastSong->Destroy();
    _player->SetAudioClip(&clip);
    _player->rhythmData = _analyzer->Analyse(clip);
}

void ToolsDeviceSongs::StopListening()
{
    _eventProvider->OnBeat.RemoveAllOf(_listenerOwner);
    _eventProvider->OnOnset.RemoveAllOf(_listenerOwner);
    _analyzer->OnAnalysed.RemoveAllOf(_listenerOwner);
}

void ToolsDeviceSongs::OnInitialized()
{
    // Loading the data makes the feed announce its beats and onsets, so the listeners may be
    // removed only after it. SetMaxStrength comes last, when the writer has them all.
    _player->LoadRhythmData();
    _initialized = true;
    StopListening();
    _noteWriter.SetMaxStrength();
}

std::string ToolsDeviceSongs::RegenNewNoteFromHolderList() const
{
    return HolderProperty::ToStageText(_noteWriter.Notes());
}

void ToolsDeviceSongs::SetMyMusicBG(const std::shared_ptr<MyMusicEntity>& entity)
{
    Engine::Handle<AreaUnlockItem>& background = GameState::Instance()->_myMusicArea;
    // A specific id on the entity is used as it is; an empty id or the "any" id falls through to a
    // random pick among the unlocked areas.
    if (!entity->_recentBgId.empty() && entity->_recentBgId != AreaUnlockItem::AnyBackgroundId) {
        background = Item::Find<AreaUnlockItem>(entity->_recentBgId);
        return;
    }
    std::vector<AreaUnlockItem*> owned;
    for (Item* item : Item::areaUnlockList)
        if (UserData::Instance()->IsItemUnlocked(item->id))
            owned.push_back(item->As<AreaUnlockItem>());
    // The first stands for "any", and is used only when there is no other.
    const int count = static_cast<int>(owned.size());
    // owned.at(0) throws on an empty list, so at least one area must be unlocked. The rule above
    // also needs the "any" entry to be unlocked and to head areaUnlockList.
    background = owned.at(count > 1 ? Engine::Random::Shared().Range(1, count) : 0);
}

} // namespace OrbPackage::Climbing
