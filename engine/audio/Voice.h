#pragma once

#include "engine/audio/AudioClip.h"

namespace Engine {

class SoundStream;

/// One playing of a clip. Internal to the audio system.
///
/// Its position runs with the real-time clock, which makes it smooth and needs no sound card.
/// While it is being mixed, each update pulls that position towards what is really heard. A short
/// clip is mixed from its whole buffer, a long one from a stream that starts where the voice is.
class Voice {
public:
    explicit Voice(AudioClip& clip);
    Voice(const Voice&) = delete;
    ~Voice();

    void Play();
    void Pause();
    /// Playing or paused, it stays so.
    void Seek(double seconds);
    void Stop();
    void Configure(float gain, float pitch, bool looping);
    /// Once a frame.
    void Update();

    AudioClip* Clip() const { return _clip; }
    bool IsPlaying() const { return _state == State::Playing && _clip && !HasEnded(); }
    bool IsPaused() const { return _state == State::Paused; }
    bool HasEnded() const { return !_isLooping && Travelled() >= _length; }
    double Position() const;

private:
    enum class State { Stopped, Playing, Paused };

    /// The position before it is wrapped or cut to the clip.
    double Travelled() const;
    void Anchor(double travelled);
    void StartMixingWhenReady();
    /// False while the sound is being decoded.
    bool IsSoundReady();
    void StopMixing();
    void ApplySettings() const;
    void FollowMixer();

    Handle<AudioClip> _clip;
    double _length;
    std::shared_ptr<SoundBuffer> _buffer;
    std::unique_ptr<SoundStream> _stream;
    /// Where the stream starts, in the clip.
    double _streamStart = 0;
    /// The mixer's source; 0 while there is none.
    unsigned _source = 0;

    State _state = State::Stopped;
    bool _isWaitingForBuffer = false;
    float _gain = 1;
    float _pitch = 1;
    bool _isLooping = false;

    double _anchorTravelled = 0;
    double _anchorTime = 0;
    /// A correction backwards holds the position here until the clock has caught up.
    double _leastTravelled = 0;
};

} // namespace Engine
