#include "engine/audio/Voice.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundBuffer.h"
#include "engine/audio/SoundStream.h"
#include "engine/base/Clock.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace Engine {
namespace {

/// The mixer's reports come in steps, so a small disagreement is closed bit by bit.
constexpr double CorrectionShare = 0.1;
/// A larger one means that the sound card started late or stalled.
constexpr double JumpSeconds = 0.04;
/// A stream made this much before the voice started is still used, and the difference closed.
constexpr double StreamSlackSeconds = 0.02;

} // namespace

Voice::Voice(AudioClip& clip) : _clip(&clip), _length(clip.ExactLength()), _buffer(clip.Buffer())
{
    // A song set early is decoded before it is played.
    IsSoundReady();
}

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
    const bool restreams = _stream && looping != _isLooping;
    _gain = gain;
    _pitch = pitch;
    _isLooping = looping;
    if (restreams) {
        // A stream decodes on past the end only when it loops.
        StopMixing();
        if (_state == State::Playing)
            StartMixingWhenReady();
        else
            IsSoundReady();
    }
    ApplySettings();
}

void Voice::Update()
{
    if (!_clip)
        Stop();
    else if (_state == State::Playing && _isWaitingForBuffer)
        StartMixingWhenReady();
    else if (_source && IsPlaying()) {
        if (_stream)
            _stream->Feed(_source, true);
        FollowMixer();
    }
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
    _isWaitingForBuffer = !IsSoundReady();
    if (_isWaitingForBuffer)
        return;
    Anchor(_leastTravelled);
    const bool hasSound = _stream ? !_stream->IsEmpty() : _buffer && _buffer->Name() != 0;
    if (!hasSound || HasEnded())
        return;

    // When the mixer has no source left, the name stays 0 and the voice is silent.
    alGenSources(1, &_source);
    if (!_source)
        return;
    if (_stream)
        _stream->Feed(_source, false);
    else {
        alSourcei(_source, AL_BUFFER, _buffer->Name());
        alSourcef(_source, AL_SEC_OFFSET, Position());
    }
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    ApplySettings();
    alSourcePlay(_source);
}

bool Voice::IsSoundReady()
{
    if (!_clip || !_clip->IsStreamed())
        return true;
    if (_stream && std::abs(_streamStart - Position()) > StreamSlackSeconds)
        _stream.reset();
    if (!_stream) {
        const std::shared_ptr<AudioDevice> device = AudioDevice::Current();
        if (!device)
            return true;
        _streamStart = Position();
        _stream = std::make_unique<SoundStream>(device, _clip->File(), _streamStart, _isLooping);
    }
    return _stream->IsReady();
}

void Voice::StopMixing()
{
    // The source goes first, since it holds the stream's buffers.
    if (_source)
        alDeleteSources(1, &_source);
    _source = 0;
    _stream.reset();
}

void Voice::ApplySettings() const
{
    if (!_source)
        return;
    alSourcef(_source, AL_GAIN, _gain);
    alSourcef(_source, AL_PITCH, _pitch);
    alSourcei(_source, AL_LOOPING, _isLooping && !_stream);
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
    const double queueStart = _stream ? _stream->SecondsBeforeQueue() : 0;
    const double heard = queueStart + offsetAndLatency[0] - offsetAndLatency[1] * _pitch;
    const double error = _isLooping ? std::remainder(heard - expected, _length) : heard - expected;
    _anchorTravelled += std::abs(error) > JumpSeconds ? error : error * CorrectionShare;
    _leastTravelled = shown;
}

} // namespace Engine
