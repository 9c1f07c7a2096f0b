#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Slider.h"
#include "framework/services/audio/AudioData.h"

namespace OrbPackage::Sample {

/// Plays the framework's sounds four ways, each button stepping through its own list and wrapping
/// round to the first after the last, and sets the music and effect volumes from two sliders.
class SampleMenuAudio final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SampleMenuAudio>& type);

    static constexpr float BgmCrossFadeSeconds = 0.5f;

    /// `clip[audioIndex]` once on a pooled source at the origin.
    void OnButtonSoundSpawnPlay();
    /// `audioName[audioIndex]` at the sound table's volume.
    void OnButtonSoundPlay();
    void OnButtonBundleSoundPlay();
    void OnButtonBGMPlay();
    void OnSliderBGMVol(float volume);
    void OnSliderEffectVol(float volume);

    std::vector<std::string> bgmName;
    std::vector<std::string> audioName;
    std::vector<std::string> bundleAudioName;
    Engine::Handle<Engine::Slider> bgmVolSlider;
    Engine::Handle<Engine::Slider> effectVolSlider;
    int bgmIndex = 0;
    int audioIndex = 0;
    int bundleAudioIndex = 0;
    std::vector<Engine::Handle<Engine::AudioClip>> clip;
    std::string audioBundle;

private:
    void OnStarted() override;
};

} // namespace OrbPackage::Sample
