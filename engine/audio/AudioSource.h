#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Engine {

class Voice;

/// Plays one clip, and any number of one-shots over it. Sound runs in real time whatever the time
/// scale, does not depend on the object's place, and stops when the source is disabled.
///
///     AudioSource: {mixer: Audio/Mixer, group: volumeBgm, loop: true}
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);
    /// For the frame loop.
    static void UpdateAll();

    AudioSource();
    ~AudioSource() override;

    AudioClip* Clip() const { return _clip; }
    /// Stops the source. Setting a song early lets it be decoded before it is played.
    void SetClip(AudioClip* clip);

    /// From the start; or from where a pause or SetTime left it.
    void Play();
    /// Also ends the one-shots, and goes back to the start.
    void Stop();
    void Pause();
    /// Does nothing unless paused.
    void Resume();
    /// The clip or a one-shot is sounding; false in a pause.
    bool IsPlaying() const;
    /// The clip played to its end, where it stands until the next Play, Stop or SetTime.
    bool HasEnded() const;

    /// The place in the clip that is being heard, in seconds. It is smooth, stands still in a
    /// pause, and goes back only for a loop, Play, Stop or SetTime.
    float Time() const;
    void SetTime(float seconds);

    /// At `volume` times the source's own.
    void PlayOneShot(AudioClip* clip, float volume = 1);

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    /// The speed of playing; 2 is an octave up.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    void SetLooping(bool looping);

    void OnFieldsWritten() override;
    std::string FindContentProblem() const override;

private:
    struct OneShot {
        std::unique_ptr<Voice> voice;
        float volume;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    void PrepareVoice();
    void ConfigureVoices();
    void Update();

    Handle<AudioClip> _clip;
    Handle<AudioMixer> _mixer;
    std::string _group;
    float _volume = 1;
    float _pitch = 1;
    bool _isLooping = false;
    bool _playsWhenEnabled = false;

    std::unique_ptr<Voice> _voice;
    std::vector<OneShot> _oneShots;
};

} // namespace Engine
