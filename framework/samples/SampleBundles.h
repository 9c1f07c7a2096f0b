#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/resources/AssetBundleManager.h"

// Two ways to take sprites from a bundle: through the framework's bundle service, and by hand.
// The state label reads "NO ASSET BUNDLE" until a bundle is loaded and "READY" after; sprite
// buttons then put the atlas sprite `sprName[num]` into `img[num]`.

namespace OrbPackage::Sample {

class SampleBundleSprites : public Engine::Component {
public:
    using DescribedRoot = SampleBundleSprites;
    static void Describe(Engine::TypeBuilder<SampleBundleSprites>& type);

    static constexpr std::string_view NoBundleText = "NO ASSET BUNDLE";
    static constexpr std::string_view ReadyText = "READY";

    void OnButtonLoadSprite(int num);
    virtual void OnButtonLoadAB() = 0;
    virtual void OnButtonUnloadAB() = 0;

    Engine::Handle<Engine::Label> stateText;
    std::vector<Engine::Handle<Engine::Image>> img;
    std::vector<std::string> sprName;

protected:
    void OnStarted() override { ShowState(NoBundleText); }
    /// Loads the named atlas from the kept bundle and says "READY".
    void TakeAtlas(std::string_view atlasName);
    void ShowState(std::string_view text);

    AssetBundle* _sampleAsset = nullptr;
    Engine::Handle<Engine::SpriteAtlas> _sampleAtlas;
};

/// Through AssetBundleManager, with the bundle "sample/atlas" and its atlas "sampleAtlas".
class SampleMenuABManagerSprite final : public SampleBundleSprites {
public:
    static void Describe(Engine::TypeBuilder<SampleMenuABManagerSprite>& type);

    void OnButtonLoadAB() override;
    void OnButtonLoadABFromFile();
    void OnButtonUnloadAB() override;
    /// Ignores a missing bundle.
    void LoadComplete(AssetBundle* bundle);
};

/// Without the service: a timed sequence opens the bundle "sampleatlas" once the content is ready,
/// and keeps it until unloading.
class SampleMenuABundleSprite final : public SampleBundleSprites {
public:
    static void Describe(Engine::TypeBuilder<SampleMenuABundleSprite>& type);

    void OnButtonLoadAB() override;
    void OnButtonUnloadAB() override;

private:
    Engine::Sequence LoadBundle();

    std::unique_ptr<AssetBundle> _ownBundle;
};

} // namespace OrbPackage::Sample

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
