/*
 * Turns button presses and slider moves into calls on Audio. A play button passes its list and an
 * index field to TakeNext, which picks the entry and moves the index, so the position lasts from
 * press to press. OnStarted has to run first: it fills the clip list from the sound names and
 * connects the sliders.
 */
#include "framework/samples/SampleAudio.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/Audio.h"

namespace OrbPackage::Sample {
namespace {

constexpr float FullVolume = 1;
// Here 0 stands for the volume in the sound table, not for silence.
constexpr float TableVolume = 0;

/// The entry at the index, which then moves on and wraps round; null for an empty list.
template <class Entry>
const Entry* TakeNext(const std::vector<Entry>& entries, int& index)
{
    if (entries.empty())
        return nullptr;
    // The index is also an authored field, so it may lie outside the list: with 3 entries, 7
    // becomes 2 and -4 becomes 0. The empty list has to be gone by now, since clamp needs an upper
    // bound that is not below the lower.
    index = std::clamp(index, 0, static_cast<int>(entries.size()) - 1);
    const Entry* entry = &entries[index];
    index = (index + 1) % static_cast<int>(entries.size());
    return entry;
}

} // namespace

void SampleMenuAudio::Describe(Engine::TypeBuilder<SampleMenuAudio>& type)
{
    type.Field("bgmName", &SampleMenuAudio::bgmName).Names("sound");
    type.Field("audioName", &SampleMenuAudio::audioName).Names("sound");
    type.Field("bundleAudioName", &SampleMenuAudio::bundleAudioName).Names("sound");
    type.Field("bgmVolSlider", &SampleMenuAudio::bgmVolSlider);
    type.Field("effectVolSlider", &SampleMenuAudio::effectVolSlider);
    type.Field("bgmIndex", &SampleMenuAudio::bgmIndex);
    type.Field("audioIndex", &SampleMenuAudio::audioIndex);
    type.Field("bundleAudioIndex", &SampleMenuAudio::bundleAudioIndex);
    type.State("clip", &SampleMenuAudio::clip);
    type.Field("audioBundle", &SampleMenuAudio::audioBundle);
    type.Method("OnButtonSoundSpawnPlay", &SampleMenuAudio::OnButtonSoundSpawnPlay);
    type.Method("OnButtonSoundPlay", &SampleMenuAudio::OnButtonSoundPlay);
    type.Method("OnButtonBundleSoundPlay", &SampleMenuAudio::OnButtonBundleSoundPlay);
    type.Method("OnButtonBGMPlay", &SampleMenuAudio::OnButtonBGMPlay);
    type.Method("OnSliderBGMVol", &SampleMenuAudio::OnSliderBGMVol);
    type.Method("OnSliderEffectVol", &SampleMenuAudio::OnSliderEffectVol);
}

void SampleMenuAudio::OnStarted()
{
    // Clearing first keeps one clip for each name, in the same order, so audioIndex means the same
    // sound in both lists.
    clip.clear();
    for (const std::string& name : audioName)
        clip.emplace_back(Audio::GetAudioData(name).clip);
    if (bgmVolSlider) {
        // The slider takes the current volume silently and before the listener is added, so
        // showing it does not count as a change by the user.
        bgmVolSlider->SetValueSilently(Audio::VolumeBgm());
        bgmVolSlider->OnChanged.Add(this, &SampleMenuAudio::OnSliderBGMVol);
    }
    if (effectVolSlider) {
        effectVolSlider->SetValueSilently(Audio::VolumeEff());
        effectVolSlider->OnChanged.Add(this, &SampleMenuAudio::OnSliderEffectVol);
    }
}

void SampleMenuAudio::OnButtonSoundSpawnPlay()
{
    // The index moves on even when the clip is missing, so a gap costs one silent press and does
    // not block the list.
    if (const auto* next = TakeNext(clip, audioIndex); next && *next)
        Audio::PlayOneShotSpawning(*next, FullVolume, Engine::Vec3(0));
}

void SampleMenuAudio::OnButtonSoundPlay()
{
    // Shares audioIndex with the spawning button, so a press on either one advances both.
    if (const std::string* name = TakeNext(audioName, audioIndex))
        Audio::PlayOneShot(*name, TableVolume);
}

void SampleMenuAudio::OnButtonBundleSoundPlay()
{
    if (const std::string* name = TakeNext(bundleAudioName, bundleAudioIndex))
        Audio::PlayOneShot(*name, FullVolume);
}

void SampleMenuAudio::OnButtonBGMPlay()
{
    if (const std::string* name = TakeNext(bgmName, bgmIndex))
        Audio::PlayBgm(*name, BgmCrossFadeSeconds);
}

void SampleMenuAudio::OnSliderBGMVol(float volume)
{
    Audio::SetVolumeBgm(volume);
}

void SampleMenuAudio::OnSliderEffectVol(float volume)
{
    Audio::SetVolumeEff(volume);
}

} // namespace OrbPackage::Sample
