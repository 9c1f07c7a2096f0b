#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/play/rules/ClimberRules.h"

namespace OrbPackage::Climbing {

class ISwingBuilder;

/// The rules of Rhythm and MyMusic, and the source of their song, whose playing time is the clock
/// of the climb. A tap is judged by its distance from its note; power does not drain, and in
/// MyMusic a miss costs none.
class GameControlRhythm final : public ClimberRules {
public:
    static void Describe(Engine::TypeBuilder<GameControlRhythm>& type);
    static GameControlRhythm* Instance() { return _instance; }
    /// For what cannot be in a song's scene without these rules; the handle asserts that they are.
    static GameControlRhythm& Current() { return *_instance; }

    /// Perfect or Good, for a tap that hit at this distance in seconds from its note.
    static JudgeType JudgeHit(float distance);

    void StartGame();
    void StopGame();
    void FadeOutMusic() { FadeTo(0); }
    void FadeInMusic() { FadeTo(1); }

    /// Seconds. It runs on after the song's end, since the last note's window may reach beyond it.
    float SongTime() const { return _audioSource->Time() + _secondsPastEnd; }
    /// With the player's sync offset: the time by which taps are judged.
    float SyncedSongTime() const;
    bool IsSongRunning() const { return _isStarted && !_isGamePaused; }

    void OnUpdate(float deltaTime, float, float, float) override;
    void IsGamePaused(bool isPaused) override;
    void OnUpHolderEvent(bool success, float duration) override;
    void OnPlayerGetShock() override;
    void OnPlayerGetTrophy() override;
    void GameOver();

    static inline Engine::Handle<Engine::AudioSource> musicSource;

private:
    void OnCreated() override;
    void Listen() override;

    void FadeTo(float volume);
    void Score(JudgeType judge) const;
    const ISwingBuilder& SongWall() const;
    void AdvanceMissions() const;
    /// True when it opened the tip.
    bool OpenTipIfDue(int lane, float& tipTime) const;

    static inline Engine::Handle<GameControlRhythm> _instance;

    Engine::Handle<Engine::AudioSource> _audioSource;
    /// The song was started and has not been stopped.
    bool _isStarted = false;
    float _secondsPastEnd = 0;
    Engine::Tween _volumeTween;
};

} // namespace OrbPackage::Climbing
