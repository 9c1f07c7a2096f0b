/*
 * Drives one Voice for the clip and another for each one-shot, from the component's fields.
 * PrepareVoice makes the main voice match the clip, and ConfigureVoices passes gain, pitch and
 * looping on to the voices. Enabling puts the source on the list that UpdateAll walks, and Update
 * repeats both steps, which picks up changes made without them, such as SetVolume. Disabling drops
 * the voices.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Voice.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/RunningList.h"

namespace Engine {
namespace {

// A pitch of zero or less is raised to this.
constexpr float LowestPitch = 0.01f;

RunningList<AudioSource> runningSources;

} // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type)
{
    type.Field("clip", &AudioSource::_clip);
    type.Field("mixer", &AudioSource::_mixer);
    type.Field("group", &AudioSource::_group);
    type.Field("volume", &AudioSource::_volume);
    type.Field("pitch", &AudioSource::_pitch);
    type.Field("loop", &AudioSource::_isLooping);
    type.Field("playWhenEnabled", &AudioSource::_playsWhenEnabled);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
    type.Method("IsPlaying", &AudioSource::IsPlaying);
    type.Method("Time", &AudioSource::Time);
}

void AudioSource::UpdateAll()
{
    runningSources.ForEach([](AudioSource& source) { source.Update(); });
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClip* clip)
{
    _clip = clip;
    PrepareVoice();
    // PrepareVoice keeps the voice when the clip is the same, so it has to be stopped here.
    if (_voice)
        _voice->Stop();
}

void AudioSource::Play()
{
    PrepareVoice();
    if (_voice && IsRunning())
        _voice->Play();
}

void AudioSource::Stop()
{
    _oneShots.clear();
    if (_voice)
        _voice->Stop();
}

void AudioSource::Pause()
{
    if (_voice)
        _voice->Pause();
    for (const OneShot& shot : _oneShots)
        shot.voice->Pause();
}

void AudioSource::Resume()
{
    // Play would also start a voice that was stopped, so only a paused one is resumed.
    if (_voice && _voice->IsPaused())
        _voice->Play();
    for (const OneShot& shot : _oneShots)
        if (shot.voice->IsPaused())
            shot.voice->Play();
}

bool AudioSource::IsPlaying() const
{
    return (_voice && _voice->IsPlaying()) ||
           std::ranges::any_of(_oneShots, &Voice::IsPlaying, &OneShot::voice);
}

bool AudioSource::HasEnded() const
{
    return _voice && _voice->HasEnded();
}

float AudioSource::Time() const
{
    return _voice ? static_cast<float>(_voice->Position()) : 0;
}

void AudioSource::SetTime(float seconds)
{
    PrepareVoice();
    if (_voice)
        _voice->Seek(seconds);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volume)
{
    if (!clip || !IsRunning())
        return;
    _oneShots.push_back({std::make_unique<Voice>(*clip), volume});
    // ConfigureVoices reaches only listed voices, so the new one is added first and has its gain
    // before it sounds.
    ConfigureVoices();
    _oneShots.back().voice->Play();
}

void AudioSource::SetPitch(float pitch)
{
    _pitch = pitch;
    ConfigureVoices();
}

void AudioSource::SetLooping(bool looping)
{
    _isLooping = looping;
    ConfigureVoices();
}

void AudioSource::OnFieldsWritten()
{
    if (IsRunning())
        PrepareVoice();
}

std::string AudioSource::FindContentProblem() const
{
    if (_mixer && !_mixer->HasGroup(_group))
        return fmt::format("the mixer has no group \"{}\"", _group);
    return {};
}

void AudioSource::OnEnabled()
{
    runningSources.Add(this);
    PrepareVoice();
    if (_playsWhenEnabled)
        Play();
}

void AudioSource::OnDisabled()
{
    runningSources.Remove(this);
    _oneShots.clear();
    _voice.reset();
}

// Replaces the voice only when the clip differs, so calling this every frame does not interrupt
// the sound.
void AudioSource::PrepareVoice()
{
    if (!_clip)
        _voice.reset();
    else if (!_voice || _voice->Clip() != _clip)
        _voice = std::make_unique<Voice>(*_clip);
    ConfigureVoices();
}

void AudioSource::ConfigureVoices()
{
    // Volume 0.5 in a group at -20 dB gives 0.5 * 0.1 = 0.05; a negative volume counts as 0.
    const float gain = std::max(0.0f, _volume) * (_mixer ? _mixer->Gain(_group) : 1);
    const float pitch = std::max(LowestPitch, _pitch);
    if (_voice)
        _voice->Configure(gain, pitch, _isLooping);
    // One-shots do not loop, whatever the source does, so that they end and Update can drop them.
    for (const OneShot& shot : _oneShots)
        shot.voice->Configure(gain * shot.volume, pitch, false);
}

void AudioSource::Update()
{
    PrepareVoice();
    if (_voice)
        _voice->Update();
    for (const OneShot& shot : _oneShots)
        shot.voice->Update();
    // A paused one-shot is not playing either, but must stay for Resume.
    std::erase_if(_oneShots, [](const OneShot& shot) {
        return !shot.voice->IsPlaying() && !shot.voice->IsPaused();
    });
}

} // namespace Engine
