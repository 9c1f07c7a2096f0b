#include "framework/samples/SampleBundles.h"

#include "engine/content/TypeBuilder.h"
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
    if (!_sampleAsset || !_sampleAtlas || num < 0 || num >= static_cast<int>(img.size()) ||
        num >= static_cast<int>(sprName.size()) || !img[num])
        return;
    img[num]->SetSprite(_sampleAtlas->Get(sprName[num]));
    img[num]->Owner().SetActive(true);
}

void SampleBundleSprites::TakeAtlas(std::string_view atlasName)
{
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
    type.Method("OnButtonLoadABFromFile", &SampleMenuABManagerSprite::OnButtonLoadABFromFile);
}

void SampleMenuABManagerSprite::OnButtonLoadAB()
{
    if (!_sampleAsset)
        AssetBundleManager::GetAssetBundleAsync(ManagedBundle,
                                                {{this, &SampleMenuABManagerSprite::LoadComplete}});
}

void SampleMenuABManagerSprite::OnButtonLoadABFromFile()
{
    if (!_sampleAsset)
        LoadComplete(AssetBundleManager::GetAssetBundleFromFile(ManagedBundle));
}

void SampleMenuABManagerSprite::LoadComplete(AssetBundle* bundle)
{
    if (!bundle)
        return;
    _sampleAsset = bundle;
    TakeAtlas(ManagedAtlas);
}

void SampleMenuABManagerSprite::OnButtonUnloadAB()
{
    AssetBundleManager::UnloadAssetBundle(ManagedBundle, UnloadsLoadedObjects);
    _sampleAsset = nullptr;
    ShowState(NoBundleText);
}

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
    if (!_ownBundle)
        co_return;
    _sampleAsset = _ownBundle.get();
    TakeAtlas(OwnAtlas);
}

void SampleMenuABundleSprite::OnButtonUnloadAB()
{
    if (_ownBundle)
        _ownBundle->UnloadAssets();
    _ownBundle.reset();
    _sampleAsset = nullptr;
    ShowState(NoBundleText);
}

} // namespace OrbPackage::Sample
