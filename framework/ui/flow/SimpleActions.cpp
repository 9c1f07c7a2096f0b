/*
 * Runs one-off commands from a state machine, passing authored values on to the machine stack, the
 * sound or the bundle manager. PMInstantAction decides when: its OnEnter and OnExit both look at
 * `actInExitState`, so that just one of them calls the subclass's Act. Subclasses that take
 * machine values rather than plain text read them through TextOf and TextsOf.
 */
#include "framework/ui/flow/SimpleActions.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/resources/AssetBundleManager.h"
#include "framework/ui/flow/FsmEntity.h"

namespace OrbPackage {
namespace {

void Preload(AssetBundle* bundle)
{
    if (bundle)
        bundle->LoadAllAssets();
}

} // namespace

void PMPushFSM::Describe(Engine::TypeBuilder<PMPushFSM>& type)
{
    type.Shorthand("fsmName");
    type.Field("fsmName", &PMPushFSM::_fsmName).Names("machine");
}

void PMPushFSM::Act()
{
    FsmEntity::PushFsmEntity(_fsmName);
}

void PMPopFSM::Describe(Engine::TypeBuilder<PMPopFSM>& type)
{
    type.Shorthand("eventName");
    type.Field("eventName", &PMPopFSM::_eventName);
}

void PMPopFSM::Act()
{
    FsmEntity::PopFsmEntity(_eventName);
}

void PMAudio::Describe(Engine::TypeBuilder<PMAudio>& type)
{
    type.Shorthand("audioName");
    type.Field("audioName", &PMAudio::_audioName).Names("sound");
    type.Field("volume", &PMAudio::_volume);
}

void PMAudio::Act()
{
    Audio::PlayOneShot(_audioName, _volume);
}

void PMBGM::Describe(Engine::TypeBuilder<PMBGM>& type)
{
    type.Shorthand("bgmName");
    type.Field("bgmName", &PMBGM::_bgmName).Names("sound");
}

void PMBGM::Act()
{
    Audio::PlayBgm(_bgmName);
}

void PMLog::Describe(Engine::TypeBuilder<PMLog>& type)
{
    type.Shorthand("logString");
    type.Field("logString", &PMLog::_logString);
}

void PMAssetBundle::Describe(Engine::TypeBuilder<PMAssetBundle>& type)
{
    type.Shorthand("assetBundleName");
    type.Field("actionType", &PMAssetBundle::_actionType);
    type.Field("assetBundleName", &PMAssetBundle::_assetBundleName);
    type.Field("isAsyncMode", &PMAssetBundle::_isAsyncMode);
    type.Field("preloadAllAsset", &PMAssetBundle::_preloadAllAsset);
    type.Field("unloadAllLoadedAsset", &PMAssetBundle::_unloadAllLoadedAsset);
}

void PMAssetBundle::Act()
{
    // Unloading passes the whole list in one call and ignores `isAsyncMode` and `preloadAllAsset`;
    // `unloadAllLoadedAsset` counts here alone.
    if (_actionType == ActionType::Unload)
        return AssetBundleManager::UnloadAssetBundles(_assetBundleName, _unloadAllLoadedAsset);
    for (const std::string& name : _assetBundleName)
        Load(name);
}

void PMAssetBundle::Load(const std::string& name) const
{
    // The bundle may not be there yet when this returns, so preloading is handed over as a
    // listener to run on arrival. Without preloading, no listener is passed.
    if (_isAsyncMode)
        return AssetBundleManager::GetAssetBundleAsync(
            name, _preloadAllAsset ? std::optional(BundleListener(&Preload)) : std::nullopt);
    AssetBundle* bundle = AssetBundleManager::GetAssetBundleFromFile(name);
    if (_preloadAllAsset)
        Preload(bundle);
}

void PMInstantAction::Describe(Engine::TypeBuilder<PMInstantAction>& type)
{
    type.Base<MachineAction>();
    type.Field("actInExitState", &PMInstantAction::_actInExitState);
}

void PMInstantAction::OnEnter()
{
    // Finish follows in both cases: an action that acts on exit does not hold up its state, and
    // does its work when that state is left.
    if (!_actInExitState)
        Act();
    Finish();
}

void PMInstantAction::OnExit()
{
    if (_actInExitState)
        Act();
}

std::string PMInstantAction::TextOf(const Engine::MachineValue& value) const
{
    // Looked up at each call, so a variable gives the value it has at that moment.
    return Engine::VariantAs<std::string>(value.Get(Machine()));
}

std::vector<std::string>
PMInstantAction::TextsOf(const std::vector<Engine::MachineValue>& values) const
{
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const Engine::MachineValue& value : values)
        texts.push_back(TextOf(value));
    return texts;
}

} // namespace OrbPackage
