/*
 * Keeps a smooth song clock beside an audio source and moves rhythm targets along the song's
 * analysis. Each frame the clock follows the source, then a new clip, the end of the song and
 * jumps are handled in that order, and finally the targets advance from the previous time to the
 * current one. Without an analysis the clock and its events still work, but no target is served.
 */
#include "framework/services/audio/AudioPlayer.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/Audio.h"

namespace OrbPackage {
namespace {

/// How far the clock may stray from the source.
constexpr float SlackSeconds = 0.02f;
/// A step this much longer than its frame is a seek or a restart.
constexpr float JumpSeconds = 0.5f;

} // namespace

void AudioPlayer::Describe(Engine::TypeBuilder<AudioPlayer>& type)
{
    type.Field("audioSource", &AudioPlayer::audioSource);
    type.Field("targets", &AudioPlayer::targets);
    type.State("_time", &AudioPlayer::_time);
}

template <class Call>
void AudioPlayer::ServeTargets(Call call)
{
    // Copies, since a target's listeners may change both.
    if (const auto analysis = rhythmData)
        for (Engine::RhythmTarget* target : std::vector(targets))
            if (target)
                call(*target, *analysis);
}

void AudioPlayer::SetAudioClip(Engine::AudioClip* clip)
{
    audioSource->SetClip(clip);
}

void AudioPlayer::SetTime(float seconds)
{
    _time = seconds;
    audioSource->SetTime(seconds);
}

void AudioPlayer::Play()
{
    if (!_audioClip)
        return;
    // Comes before the source starts, while a fresh clip still stands at 0. A source paused in
    // mid-song has a later time and keeps its clock.
    LoadRhythmData();
    audioSource->Play();
}

void AudioPlayer::LoadRhythmData()
{
    // The source's clip counts too: an analysis can end before this component's next frame.
    if ((_audioClip || audioSource->Clip()) && audioSource->Time() == 0)
        OnReset();
}

void AudioPlayer::OnReset()
{
    _time = prevTime = audioSource->Time();
    Reset.Raise();
    ServeTargets([&](auto& target, const auto& analysis) { target.Restart(analysis, _time); });
}

void AudioPlayer::OnSongLoaded()
{
    if (!_audioClip)
        _time = 0;
    // Leaves no step between the two times, so a change of song is not taken for a jump later in
    // the frame.
    prevTime = _time;
    SongLoaded.Raise();
}

void AudioPlayer::OnFrame()
{
    prevTime = _time;
    if (!audioSource || !audioSource->Clip())
        return;
    if (audioSource->IsPlaying())
        FollowSource();
    if (audioSource->Clip() != _audioClip)
        OnSongLoaded();
    if (audioSource->HasEnded())
        OnSongEnded();
    // In a frame of 0.016 seconds the limit is 0.516. A loop that falls from 180 back to the start
    // makes a step of about 180 and resets the targets; the absolute value catches jumps
    // backwards.
    if (std::abs(_time - prevTime) > Engine::Clock::RealDeltaTime() + JumpSeconds)
        OnReset();
    // Updated last, because the checks above compare the source's clip with that of the previous
    // frame.
    _audioClip = audioSource->Clip();
    ServeTargets(
        [&](auto& target, const auto& analysis) { target.Advance(analysis, prevTime, _time); });
}

void AudioPlayer::FollowSource()
{
    const float heard = audioSource->Time();
    // From 10 at pitch 1, a frame of 0.016 gives 10.016. If the source reports 10, that lies
    // within 9.98 to 10.02 and stands; if it reports 10.1, the clock is pulled up to 10.08.
    _time = std::clamp(_time + Engine::Clock::RealDeltaTime() * audioSource->Pitch(),
                       heard - SlackSeconds, heard + SlackSeconds);
}

void AudioPlayOnEvent::Describe(Engine::TypeBuilder<AudioPlayOnEvent>& type)
{
    type.Field("startAudio", &AudioPlayOnEvent::startAudio).Names("sound");
    type.Field("onEnableAudio", &AudioPlayOnEvent::onEnableAudio).Names("sound");
    type.Field("onDisableAudio", &AudioPlayOnEvent::onDisableAudio).Names("sound");
    type.Field("onDestroyAudio", &AudioPlayOnEvent::onDestroyAudio).Names("sound");
}

void AnimOption::Describe(Engine::TypeBuilder<AnimOption>& type)
{
    type.Field("targetText", &AnimOption::targetText);
    type.Method("AudioPlay", &AnimOption::AudioPlay);
    type.Method("SetText", &AnimOption::SetText);
}

void AnimOption::AudioPlay(const std::string& name)
{
    Audio::PlayOneShot(name);
}

void AnimOption::SetText(const std::string& txt)
{
    // The label is optional; without one the text is dropped.
    if (targetText)
        targetText->SetText(txt);
}

} // namespace OrbPackage
