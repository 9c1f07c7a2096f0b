/*
 * Loads a sprite atlas from an asset bundle in one of two ways and puts its sprites into images; a
 * sound screen follows, which steps through lists of sounds. Both bundle classes end a load in
 * TakeAtlas, and the base class then serves the sprite buttons. They share _sampleAsset: non-null
 * means that a bundle is loaded, which blocks another load and opens the sprite buttons. Unloading
 * sets it back to null.
 */
#include "framework/samples/SampleBundles.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/resources/AssetBundleManager.h"

namespace OrbPackage::Sample {
namespace {

constexpr std::string_view ManagedBundle = "sample/atlas";
constexpr std::string_view ManagedAtlas = "sampleAtlas";
constexpr std::string_view OwnBundle = "sampleatlas";
constexpr std::string_view OwnAtlas = "sampleatlas";
constexpr bool UnloadsLoadedObjects = true;

} // namespace

void SampleBundleSprites::Describe(Engine::TypeBuilder<SampleBundleSprites>& type)
{
    type.Base<Engine::Component>();
    type.Field("stateText", &SampleBundleSprites::stateText);
    type.Field("img", &SampleBundleSprites::img);
    type.Field("sprName", &SampleBundleSprites::sprName);
    type.State("_sampleAtlas", &SampleBundleSprites::_sampleAtlas);
    type.Method("OnButtonLoadSprite", &SampleBundleSprites::OnButtonLoadSprite);
    type.Method("OnButtonLoadAB", &SampleBundleSprites::OnButtonLoadAB);
    type.Method("OnButtonUnloadAB", &SampleBundleSprites::OnButtonUnloadAB);
}

void SampleBundleSprites::OnButtonLoadSprite(int num)
{
    // Unloading leaves _sampleAtlas as it was, so the test of _sampleAsset is what closes the
    // buttons then. The number has to fit both lists: with 4 images and 3 names, 3 is ignored.
    if (!_sampleAsset || !_sampleAtlas || num < 0 || num >= static_cast<int>(img.size()) ||
        num >= static_cast<int>(sprName.size()) || !img[num])
        return;
    img[num]->SetSprite(_sampleAtlas->Get(sprName[num]));
    img[num]->Owner().SetActive(true);
}

void SampleBundleSprites::TakeAtlas(std::string_view atlasName)
{
    // Needs _sampleAsset to be set, as it is used unchecked; both loaders assign it just before
    // the call.
    _sampleAtlas = _sampleAsset->LoadAsset<Engine::SpriteAtlas>(atlasName);
    ShowState(ReadyText);
}

void SampleBundleSprites::ShowState(std::string_view text)
{
    if (stateText)
        stateText->SetText(std::string(text));
}

void SampleMenuABManagerSprite::Describe(Engine::TypeBuilder<SampleMenuABManagerSprite>& type)
{
    // Only the extra button is described here. The base describes the load and unload buttons
    // through its virtual methods, so a call by those names reaches the overrides below.
    type.Method("OnButtonLoadABFromFile", &SampleMenuABManagerSprite::OnButtonLoadABFromFile);
}

void SampleMenuABManagerSprite::OnButtonLoadAB()
{
    // The bundle arrives later through LoadComplete, and _sampleAsset stays null until then.
    if (!_sampleAsset)
        AssetBundleManager::GetAssetBundleAsync(ManagedBundle,
                                                {{this, &SampleMenuABManagerSprite::LoadComplete}});
}

void SampleMenuABManagerSprite::OnButtonLoadABFromFile()
{
    // This way the bundle is the return value, so LoadComplete is called directly and a null
    // result gets the same treatment as in the other load.
    if (!_sampleAsset)
        LoadComplete(AssetBundleManager::GetAssetBundleFromFile(ManagedBundle));
}

void SampleMenuABManagerSprite::LoadComplete(AssetBundle* bundle)
{
    // Without a bundle the label and _sampleAsset stay as they are, so either load button can be
    // tried again.
    if (!bundle)
        return;
    // A borrowed pointer: the bundle is given back by name through the manager and is not deleted
    // here.
    _sampleAsset = bundle;
    TakeAtlas(ManagedAtlas);
}

void SampleMenuABManagerSprite::OnButtonUnloadAB()
{
    // The pointer is dropped together with the bundle, so the load buttons work again and the
    // sprite buttons stop.
    AssetBundleManager::UnloadAssetBundle(ManagedBundle, UnloadsLoadedObjects);
    _sampleAsset = nullptr;
    ShowState(NoBundleText);
}

// Adds nothing to what the base describes; its load and unload entries are virtual and lead to the
// overrides here.
void SampleMenuABundleSprite::Describe(Engine::TypeBuilder<SampleMenuABundleSprite>&) {}

void SampleMenuABundleSprite::OnButtonLoadAB()
{
    if (!_sampleAsset)
        StartSequence(LoadBundle());
}

Engine::Sequence SampleMenuABundleSprite::LoadBundle()
{
    // The request for the file answers no sooner than the next frame.
    co_await Engine::NextFrame();
    _ownBundle = AssetBundle::Open(OwnBundle);
    // A failed opening ends the sequence with _sampleAsset still null, so the next press starts a
    // new one.
    if (!_ownBundle)
        co_return;
    // Points at the bundle that _ownBundle owns, so the two have to be cleared together.
    _sampleAsset = _ownBundle.get();
    TakeAtlas(OwnAtlas);
}

void SampleMenuABundleSprite::OnButtonUnloadAB()
{
    // Unload can be pressed with nothing loaded, hence the test. The assets go first, because that
    // call needs the bundle that reset destroys.
    if (_ownBundle)
        _ownBundle->UnloadAssets();
    _ownBundle.reset();
    // Left set, this would point at a destroyed bundle and still count as loaded in both button
    // guards.
    _sampleAsset = nullptr;
    ShowState(NoBundleText);
}

} // namespace OrbPackage::Sample

namespace OrbPackage::Sample {
namespace {

constexpr float FullVolume = 1;
constexpr float TableVolume = 0;

/// The entry at the index, which then moves on and wraps round; null for an empty list.
template <class Entry>
const Entry* TakeNext(const std::vector<Entry>& entries, int& index)
{
    // Leaves the index untouched, and keeps the remainder below from dividing by zero.
    if (entries.empty())
        return nullptr;
    index = std::clamp(index, 0, static_cast<int>(entries.size()) - 1);
    // Taken before the index moves. The pointer leads into the caller's list and holds only while
    // that list is unchanged.
    const Entry* entry = &entries[index];
    // With 3 entries, presses from index 0 take entries 0, 1, 2 and then 0 again, since (2 + 1) %
    // 3 is 0.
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
    // The list is rebuilt from audioName at the start, so clips it held before are not kept beside
    // the new ones.
    clip.clear();
    for (const std::string& name : audioName)
        clip.emplace_back(Audio::GetAudioData(name).clip);
    if (bgmVolSlider) {
        // Set before the listener is connected, so the slider starts at the volume in force
        // without sending it back.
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
    // Two tests: next is null for an empty list, and *next is empty when the sound has no clip.
    if (const auto* next = TakeNext(clip, audioIndex); next && *next)
        Audio::PlayOneShotSpawning(*next, FullVolume, Engine::Vec3(0));
}

void SampleMenuAudio::OnButtonSoundPlay()
{
    if (const std::string* name = TakeNext(audioName, audioIndex))
        Audio::PlayOneShot(*name, TableVolume);
}

void SampleMenuAudio::OnButtonBundleSoundPlay()
{
    // Has an index of its own, so the other effect buttons do not move it.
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
