#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/audio/analysis/RhythmTarget.h"
#include "engine/ui/Label.h"
#include "framework/core/Observable.h"
#include "framework/services/audio/Audio.h"

namespace OrbPackage {

/// A clock, in seconds, that follows an audio source and leads rhythm targets through the analysis
/// of its song.
class AudioPlayer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AudioPlayer>& type);

    /// The clip that the source had at the last frame.
    Engine::AudioClip* audioClip() const { return _audioClip; }
    void SetAudioClip(Engine::AudioClip* clip);
    float time() const { return _time; }
    void SetTime(float seconds);
    float volume() const { return audioSource->Volume(); }
    void SetVolume(float value) { audioSource->SetVolume(value); }
    float pitch() const { return audioSource->Pitch(); }
    void SetPitch(float value) { audioSource->SetPitch(value); }
    bool isPlaying() const { return audioSource->IsPlaying(); }

    void Play();
    /// Resets the clock, and with it the targets, when the source stands at the start of a clip.
    void LoadRhythmData();
    void Stop() { audioSource->Stop(); }
    void Pause() { audioSource->Pause(); }
    void UnPause() { audioSource->Resume(); }

    void OnReset();
    void OnSongLoaded();
    void OnSongEnded() { SongEnded.Raise(); }

    OrbAction<> SongLoaded;
    /// Raised in every frame in which the source stands at its clip's end.
    OrbAction<> SongEnded;
    OrbAction<> Reset;

    Engine::Handle<Engine::AudioSource> audioSource;
    float prevTime = 0;
    std::shared_ptr<const Engine::SongAnalysis> rhythmData;
    std::vector<Engine::Handle<Engine::RhythmTarget>> targets;

private:
    void OnFrame() override;
    void FollowSource();
    template <class Call>
    void ServeTargets(Call call);

    Engine::Handle<Engine::AudioClip> _audioClip;
    float _time = 0;
};

/// Plays named sounds at moments of its object's life. An empty name plays nothing.
class AudioPlayOnEvent final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AudioPlayOnEvent>& type);

    std::string startAudio;
    std::string onEnableAudio;
    std::string onDisableAudio;
    std::string onDestroyAudio;

private:
    void OnStarted() override { Audio::PlayOneShot(startAudio); }
    void OnEnabled() override { Audio::PlayOneShot(onEnableAudio); }
    void OnDisabled() override { Audio::PlayOneShot(onDisableAudio); }
    void OnDestroyed() override { Audio::PlayOneShot(onDestroyAudio); }
};

/// What animation events call to play a sound or to change a caption.
class AnimOption final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AnimOption>& type);

    void AudioPlay(const std::string& name);
    void SetText(const std::string& txt);

    Engine::Handle<Engine::Label> targetText;
};

} // namespace OrbPackage
