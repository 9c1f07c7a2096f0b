#pragma once

#include "engine/machine/MachineAction.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

// Actions that load a scene or wait for one.

namespace OrbPackage {

class AssetBundle;

/// `PMSceneLoad: main`. Raises the cover, loads the scene (by way of an intermediate one, if there
/// is any), swaps music and bundles, lets the scene prepare itself, ends every pause and lowers the
/// cover. Its waits are in real time, and the back key is ignored throughout. When a scene cannot
/// be loaded, the cover comes down on the scene that was there, the action never finishes, and its
/// machine returns to the state that it came from.
class PMSceneLoad final : public Engine::MachineAction {
public:
    static void Describe(Engine::TypeBuilder<PMSceneLoad>& type);

private:
    enum class Step {
        Start,
        LoadingInterScene,
        LoadingInterSceneEnd,
        AwaitBundleLoadInterSceneStage,
        LoadingScene,
        LoadingSceneEnd,
        AwaitBundleLoadSceneStage,
        InitScene,
        Complete,
    };

    /// Whether all of a bundle's assets are loaded before the scene prepares itself.
    struct BundleChoice {
        static void Describe(Engine::TypeBuilder<BundleChoice>& type);

        bool loadsAll = false;
    };

    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

    void LoadStart();
    void LoadSene();
    void LoadInterSceneIsEnd();
    void AwaitBundleLoadInterSceneStageEnd() { GoTo(Step::LoadingInterSceneEnd); }
    void LoadSceneIsEnd();
    void AwaitBundleLoadSceneStageEnd() { GoTo(Step::LoadingSceneEnd); }
    void SwitchMusic(float crossFadeSeconds) const;
    /// True when bundles were asked for.
    bool AssetBundleProcess();
    void LoadedAssetBundle(AssetBundle*) { --_loadedCountdown; }
    void ReadAhead();
    void InitScene();
    /// The scene's initialiser is done with it.
    void CallbackInitScene() { _isEndOFSceneInit = true; }
    void Complete();
    void Abandon();
    void Uncover();

    void GoTo(Step step);
    bool IsStepOver() const;

    std::string _sceneName;
    std::string _interSceneName;
    float _interSceneStayTime = 0;
    std::vector<std::string> _unloadAssetBundleNames;
    bool _unloadExceptAboveList = false;
    std::vector<std::string> _loadAssetBundleNames;
    std::vector<BundleChoice> _loadAllAsset;
    /// With an empty name, the music fades into silence.
    bool _usePlayBgm = false;
    std::string _bgmName;
    bool _useInitSceneComp = false;
    std::string _initSceneCompName;
    std::string _finishEvent;

    Step _step = Step::Complete;
    /// The active scene when the load began, to return to when it fails.
    std::string _sceneBefore;
    float _triggerTime = 0;
    std::shared_ptr<Engine::SceneLoad> _asyncLoad;
    int _loadedCountdown = 0;
    bool _isEndOFSceneInit = false;
    bool _hasReadAhead = false;
};

/// Has the scene's InitSceneFromPM of that name, or the first, prepare itself, and waits for it.
class PMWaitSceneComp final : public Engine::MachineAction {
public:
    static void Describe(Engine::TypeBuilder<PMWaitSceneComp>& type);

private:
    void OnEnter() override;

    std::string _initSceneCompName;
};

/// `PMWaitSceneLoading: main` waits until that scene is the active one.
class PMWaitSceneLoading final : public Engine::MachineAction {
public:
    static void Describe(Engine::TypeBuilder<PMWaitSceneLoading>& type);

private:
    void OnUpdate() override;

    std::string _sceneName;
    std::string _eventName;
};

/// A part of a scene that a state machine asks to prepare itself.
class InitSceneFromPM : public Engine::Component {
public:
    /// Calls back when it is ready, perhaps before returning.
    virtual void InitScene(std::function<void()> callback) = 0;
    /// Reads ahead, while the scene settles, content that InitScene will need; nothing changes.
    virtual void ReadAhead() {}
};

} // namespace OrbPackage
