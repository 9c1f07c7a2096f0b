#include "engine/audio/Voice.h"

#include "engine/audio/SoundBuffer.h"
#include "engine/base/Clock.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace Engine {
namespace {

/// The mixer's reports come in steps, so a small disagreement is closed bit by bit.
constexpr double CorrectionShare = 0.1;
/// A larger one means that the sound card started late or stalled.
constexpr double JumpSeconds = 0.04;

} // namespace

Voice::Voice(AudioClip& clip) : _clip(&clip), _length(clip.ExactLength()), _buffer(clip.Buffer()) {}

Voice::~Voice()
{
    StopMixing();
}

void Voice::Play()
{
    if (_state == State::Playing || HasEnded())
        Stop();
    Anchor(Travelled());
    _state = State::Playing;
    if (_source)
        alSourcePlay(_source);
    else
        StartMixingWhenReady();
}

void Voice::Pause()
{
    if (!IsPlaying())
        return;
    Anchor(Travelled());
    _state = State::Paused;
    if (!_source)
        return;
    alSourcePause(_source);
    // The mixer is ahead of what is heard; had it finished, resuming would start it over.
    ALint state = AL_PAUSED;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED)
        StopMixing();
}

void Voice::Seek(double seconds)
{
    if (HasEnded())
        _state = State::Stopped;
    StopMixing();
    Anchor(std::clamp(seconds, 0.0, _length));
    if (_state == State::Playing)
        StartMixingWhenReady();
}

void Voice::Stop()
{
    _state = State::Stopped;
    Seek(0);
}

void Voice::Configure(float gain, float pitch, bool looping)
{
    if (gain == _gain && pitch == _pitch && looping == _isLooping)
        return;
    if (pitch != _pitch || looping != _isLooping) {
        Anchor(Position());
        if (HasEnded())
            _state = State::Stopped;
    }
    _gain = gain;
    _pitch = pitch;
    _isLooping = looping;
    ApplySettings();
}

void Voice::Update()
{
    if (!_clip)
        Stop();
    else if (_state == State::Playing && _isWaitingForBuffer)
        StartMixingWhenReady();
    else if (_source && IsPlaying())
        FollowMixer();
}

double Voice::Position() const
{
    return _isLooping ? std::fmod(Travelled(), _length) : std::min(Travelled(), _length);
}

double Voice::Travelled() const
{
    if (_state != State::Playing || _isWaitingForBuffer)
        return _leastTravelled;
    const double elapsed = Clock::ExactRealTime() - _anchorTime;
    return std::max(_leastTravelled, _anchorTravelled + elapsed * _pitch);
}

void Voice::Anchor(double travelled)
{
    _anchorTravelled = travelled;
    _leastTravelled = travelled;
    _anchorTime = Clock::ExactRealTime();
}

void Voice::StartMixingWhenReady()
{
    _isWaitingForBuffer = _buffer && !_buffer->IsReady();
    if (_isWaitingForBuffer || !_buffer)
        return;
    Anchor(_leastTravelled);
    if (_buffer->Name() == 0 || HasEnded())
        return;

    // When the mixer has no source left, the name stays 0 and the voice is silent.
    alGenSources(1, &_source);
    if (!_source)
        return;
    alSourcei(_source, AL_BUFFER, _buffer->Name());
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcef(_source, AL_SEC_OFFSET, Position());
    ApplySettings();
    alSourcePlay(_source);
}

void Voice::StopMixing()
{
    if (_source)
        alDeleteSources(1, &_source);
    _source = 0;
}

void Voice::ApplySettings() const
{
    if (!_source)
        return;
    alSourcef(_source, AL_GAIN, _gain);
    alSourcef(_source, AL_PITCH, _pitch);
    alSourcei(_source, AL_LOOPING, _isLooping);
}

void Voice::FollowMixer()
{
    std::array<ALdouble, 2> offsetAndLatency{};
    ALint state = AL_STOPPED;
    alGetSourcedvSOFT(_source, AL_SEC_OFFSET_LATENCY_SOFT, offsetAndLatency.data());
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING)
        return;

    const double shown = Travelled();
    const double expected = _anchorTravelled + (Clock::ExactRealTime() - _anchorTime) * _pitch;
    const double heard = offsetAndLatency[0] - offsetAndLatency[1] * _pitch;
    const double error = _isLooping ? std::remainder(heard - expected, _length) : heard - expected;
    _anchorTravelled += std::abs(error) > JumpSeconds ? error : error * CorrectionShare;
    _leastTravelled = shown;
}

} // namespace Engine
