#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Sequence.h"
#include "game/model/rhythm/NoteWriter.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class AudioClip;
class Object;
class RhythmFeed;
class SongAnalyzer;
} // namespace Engine

namespace OrbPackage {
class AudioPlayer;
}

namespace OrbPackage::Climbing {

class GameState;
class Tools;
struct MyMusicEntity;

/// Songs from the device. Reading and previewing stop every sequence that runs on Tools, whose
/// persistent object does the analysis, and replace `GameState::_myMusicStage`. The analysis
/// state lives here, in the Tools object, and only these operations touch it.
class ToolsDeviceSongs {
public:
    enum SongResult { SongMissing, SongRefused, SongReady };
    using SongCallback = std::function<void(int result)>;

    /// Makes a stage of the song. One that is too short, or gives no note, is refused.
    static void ReadMyMusic(const std::shared_ptr<MyMusicEntity>& entity, SongCallback callback);
    /// Loads only the song's clip, for listening.
    static void PreviewListening(const std::shared_ptr<MyMusicEntity>& entity,
                                 SongCallback callback);
    /// Chooses `GameState::_myMusicArea`.
    static void SetMyMusicBG(const std::shared_ptr<MyMusicEntity>& entity);

protected:
    ToolsDeviceSongs() = default;

    /// Puts the analyser and its silent player on an object that survives scene loads. `owner` is
    /// the Tools object itself, which the feed's and the analyser's events hold the listeners by.
    void StartSongAnalysis(const Engine::Object& owner);

private:
    Engine::Sequence ReadMyMusicCor(GameState& climb, std::shared_ptr<MyMusicEntity> entity,
                                    SongCallback callback);
    static Engine::Sequence PreviewMyMusic(GameState& climb, std::shared_ptr<MyMusicEntity> entity,
                                           SongCallback callback);
    void InitMyMusic(Engine::AudioClip& clip);
    void RhythmDataLoad(Engine::AudioClip& clip);
    void StopListening();
    void OnInitialized();
    std::string RegenNewNoteFromHolderList() const;

    const Engine::Object* _listenerOwner = nullptr;
    Engine::Handle<Engine::RhythmFeed> _eventProvider;
    Engine::Handle<Engine::SongAnalyzer> _analyzer;
    /// Never plays: it only leads the feed through the analysis.
    Engine::Handle<AudioPlayer> _player;
    NoteWriter _noteWriter;
    /// The analysis has been delivered, and the notes are complete.
    bool _initialized = false;
};

} // namespace OrbPackage::Climbing
