/*
 * Carries a state machine from one scene to another behind a cover, and lets other actions wait
 * for a scene or its initialiser. Once the cover is up, LoadStart begins the first load; from then
 * on OnUpdate asks IsStepOver about the present step and moves on at most once per update. Music
 * and bundles are exchanged once per load, in the first scene that arrives. Complete, Abandon and
 * an early OnExit all go through Uncover, which marks the step Complete so that the cover is not
 * lowered again.
 */
#include "framework/ui/flow/SceneActions.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/machine/StateMachine.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/resources/AssetBundleManager.h"
#include "framework/ui/dialogs/PauseGame.h"
#include "framework/ui/menu/MenuCoverSceneLoad.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {
namespace {

/// For the new scene's components to start before it is asked to prepare itself.
constexpr float SettleSeconds = 0.1f;
/// The share of the music's cross-fade that passes in the intermediate scene.
constexpr float InterSceneFadeShare = 0.7f;

/// The scene's initialiser of that name, or its first one when the name is empty.
InitSceneFromPM* FindInitialiser(const std::string& name)
{
    for (InitSceneFromPM* initialiser : Engine::FindComponents<InitSceneFromPM>())
        if (name.empty() || initialiser->Owner().Name() == name)
            return initialiser;
    return nullptr;
}

/// Calls back at once when the scene has no such initialiser.
void RunInitialiser(const std::string& name, const std::function<void()>& callback)
{
    // Both ways lead to the callback, so a caller does not wait for good on a missing initialiser.
    if (InitSceneFromPM* initialiser = FindInitialiser(name))
        return initialiser->InitScene(callback);
    callback();
}

} // namespace

void PMSceneLoad::BundleChoice::Describe(Engine::TypeBuilder<BundleChoice>& type)
{
    type.Shorthand("loadsAll");
    type.Field("loadsAll", &BundleChoice::loadsAll);
}

void PMSceneLoad::Describe(Engine::TypeBuilder<PMSceneLoad>& type)
{
    type.Shorthand("sceneName");
    type.Field("sceneName", &PMSceneLoad::_sceneName).Names("scene");
    type.Field("interSceneName", &PMSceneLoad::_interSceneName).Names("scene");
    type.Field("interSceneStayTime", &PMSceneLoad::_interSceneStayTime);
    type.Field("unloadAssetBundleNames", &PMSceneLoad::_unloadAssetBundleNames);
    type.Field("unloadExceptAboveList", &PMSceneLoad::_unloadExceptAboveList);
    type.Field("loadAssetBundleNames", &PMSceneLoad::_loadAssetBundleNames);
    type.Field("loadAllAsset", &PMSceneLoad::_loadAllAsset);
    type.Field("usePlayBgm", &PMSceneLoad::_usePlayBgm);
    type.Field("bgmName", &PMSceneLoad::_bgmName).Names("sound");
    type.Field("useInitSceneComp", &PMSceneLoad::_useInitSceneComp);
    type.Field("initSceneCompName", &PMSceneLoad::_initSceneCompName);
    type.Field("finishEvent", &PMSceneLoad::_finishEvent);
}

void PMSceneLoad::OnEnter()
{
    // Start has to be set before the cover is opened, because LoadStart ignores calls in any other
    // step. A load left from an earlier run is dropped, or OnUpdate would test it while this run
    // waits for the cover.
    GoTo(Step::Start);
    _asyncLoad.reset();
    _hasReadAhead = false;
    _sceneBefore = Engine::Scene::Active().Name();
    MenuManager::blockBackEvent = true;
    MenuCoverSceneLoad::OpenCover(Engine::Guarded(this, [this] { LoadStart(); }));
    // A cover that is up already will not call back.
    const Menu* cover = MenuCoverSceneLoad::Instance();
    if (cover && cover->LifeStep() == MenuLifeStep::Live)
        LoadStart();
}

void PMSceneLoad::OnExit()
{
    // A state left in the middle of a load has to give back the cover and the back key here.
    if (_step != Step::Complete)
        Uncover();
}

void PMSceneLoad::GoTo(Step step)
{
    _step = step;
    _triggerTime = Engine::Clock::RealTime();
}

bool PMSceneLoad::IsStepOver() const
{
    const float seconds = Engine::Clock::RealTime() - _triggerTime;
    switch (_step) {
    case Step::LoadingInterScene:
    case Step::LoadingScene:
        return _asyncLoad->isDone;
    case Step::AwaitBundleLoadInterSceneStage:
    case Step::AwaitBundleLoadSceneStage:
        return _loadedCountdown <= 0;
    case Step::LoadingInterSceneEnd:
        return seconds >= _interSceneStayTime;
    case Step::LoadingSceneEnd:
        return seconds >= SettleSeconds;
    case Step::InitScene:
        return _isEndOFSceneInit;
    default:
        return false;
    }
}

void PMSceneLoad::OnUpdate()
{
    if (_asyncLoad && _asyncLoad->failed)
        return Abandon();
    if (!IsStepOver())
        return ReadAhead();
    switch (_step) {
    case Step::LoadingInterScene:
        return LoadInterSceneIsEnd();
    case Step::AwaitBundleLoadInterSceneStage:
        return AwaitBundleLoadInterSceneStageEnd();
    case Step::LoadingInterSceneEnd:
        return LoadSene();
    case Step::LoadingScene:
        return LoadSceneIsEnd();
    case Step::AwaitBundleLoadSceneStage:
        return AwaitBundleLoadSceneStageEnd();
    case Step::LoadingSceneEnd:
        return InitScene();
    default:
        return Complete();
    }
}

void PMSceneLoad::LoadStart()
{
    // The cover's callback and OnEnter may both call this. Either path below leaves Start, so a
    // second call does nothing.
    if (_step != Step::Start)
        return;
    if (_interSceneName.empty())
        return LoadSene();
    GoTo(Step::LoadingInterScene);
    _asyncLoad = Engine::Scene::LoadAsync(_interSceneName);
}

void PMSceneLoad::LoadInterSceneIsEnd()
{
    // The fade outlasts the stay: a stay of 2.1 seconds gives a fade of 2.1 / 0.7 = 3 seconds.
    // Waiting for bundles comes on top of the stay, whose clock starts afresh once they have
    // arrived.
    SwitchMusic(_interSceneStayTime / InterSceneFadeShare);
    GoTo(AssetBundleProcess() ? Step::AwaitBundleLoadInterSceneStage : Step::LoadingInterSceneEnd);
}

void PMSceneLoad::LoadSene()
{
    GoTo(Step::LoadingScene);
    _asyncLoad = Engine::Scene::LoadAsync(_sceneName);
}

void PMSceneLoad::LoadSceneIsEnd()
{
    // The intermediate scene has seen to music and bundles already; here they would be exchanged a
    // second time.
    if (!_interSceneName.empty())
        return GoTo(Step::LoadingSceneEnd);
    SwitchMusic(Audio::DefaultCrossFadeSeconds);
    GoTo(AssetBundleProcess() ? Step::AwaitBundleLoadSceneStage : Step::LoadingSceneEnd);
}

void PMSceneLoad::SwitchMusic(float crossFadeSeconds) const
{
    if (_usePlayBgm)
        Audio::PlayBgm(_bgmName, crossFadeSeconds);
}

bool PMSceneLoad::AssetBundleProcess()
{
    if (_unloadExceptAboveList)
        AssetBundleManager::UnloadAssetBundlesExcept(_unloadAssetBundleNames, true);
    else
        AssetBundleManager::UnloadAssetBundles(_unloadAssetBundleNames, true);

    // Set before the first request, so that a listener called during a request counts down from
    // the full number. An empty list asks for nothing, and the caller skips the waiting step.
    _loadedCountdown = static_cast<int>(_loadAssetBundleNames.size());
    for (const std::string& name : _loadAssetBundleNames)
        AssetBundleManager::GetAssetBundleAsync(name, {{this, &PMSceneLoad::LoadedAssetBundle}});
    return !_loadAssetBundleNames.empty();
}

/// Halfway through the settling, when the scene's components have started, so that the reading
/// falls in a frame that would otherwise only wait.
void PMSceneLoad::ReadAhead()
{
    // Half of the settling time is 0.05 seconds. OnUpdate comes here only while a step still runs,
    // so a frame that jumps past 0.1 seconds skips the reading; InitScene must not depend on it.
    if (_step != Step::LoadingSceneEnd || _hasReadAhead || !_useInitSceneComp ||
        Engine::Clock::RealTime() - _triggerTime < SettleSeconds / 2)
        return;
    _hasReadAhead = true;
    if (InitSceneFromPM* initialiser = FindInitialiser(_initSceneCompName))
        initialiser->ReadAhead();
}

void PMSceneLoad::InitScene()
{
    GoTo(Step::InitScene);
    // The lists are paired by index and the shorter one ends the loop: with three bundles and one
    // choice, only the first can be loaded whole. A bundle missing from the cache is passed over.
    for (std::size_t i = 0; i < std::min(_loadAssetBundleNames.size(), _loadAllAsset.size()); ++i) {
        const auto* bundle = AssetBundleManager::GetAssetBundleFromCache(_loadAssetBundleNames[i]);
        if (bundle && _loadAllAsset[i].loadsAll)
            bundle->LoadAllAssets();
    }
    // Assigned before the initialiser runs, because it may call back before returning; a later
    // assignment would wipe out that call, and the step would never end.
    _isEndOFSceneInit = !_useInitSceneComp;
    if (_useInitSceneComp)
        RunInitialiser(_initSceneCompName, Engine::Guarded(this, [this] { CallbackInitScene(); }));
}

void PMSceneLoad::Complete()
{
    PauseGame::StrogResume();
    // Uncover comes before the event: should the event leave this state, OnExit finds the step
    // Complete and does nothing.
    Uncover();
    SendEvent(_finishEvent);
    Finish();
}

/// What follows a load expects the new scene, so none of it runs: the machine goes back to the
/// state that asked for the load, over the scene that state knew, which an intermediate one may
/// have replaced meanwhile.
void PMSceneLoad::Abandon()
{
    _asyncLoad.reset();
    if (Engine::Scene::Active().Name() != _sceneBefore)
        Engine::Scene::Load(_sceneBefore);
    Uncover();
    Machine().GoToPreviousState();
}

void PMSceneLoad::Uncover()
{
    MenuManager::blockBackEvent = false;
    GoTo(Step::Complete);
    MenuCoverSceneLoad::CloseCover();
}

void PMWaitSceneComp::Describe(Engine::TypeBuilder<PMWaitSceneComp>& type)
{
    type.Shorthand("initSceneCompName");
    type.Field("initSceneCompName", &PMWaitSceneComp::_initSceneCompName);
}

void PMWaitSceneComp::OnEnter()
{
    RunInitialiser(_initSceneCompName, Engine::Guarded(this, [this] { Finish(); }));
}

void PMWaitSceneLoading::Describe(Engine::TypeBuilder<PMWaitSceneLoading>& type)
{
    type.Shorthand("sceneName");
    type.Field("sceneName", &PMWaitSceneLoading::_sceneName).Names("scene");
    type.Field("eventName", &PMWaitSceneLoading::_eventName);
}

void PMWaitSceneLoading::OnUpdate()
{
    // Asked at every update, so a scene that was active before this action began also counts. No
    // load is started here.
    if (Engine::Scene::Active().Name() != _sceneName)
        return;
    SendEvent(_eventName);
    Finish();
}

} // namespace OrbPackage
