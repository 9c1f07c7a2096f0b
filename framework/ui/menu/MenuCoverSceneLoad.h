#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuWithTween.h"

namespace OrbPackage {

/// The screen that hides a scene load. It is made once, from the template with the highest priority
/// in the folder "Cover", and outlives scenes, so it brings its own canvas.
class MenuCoverSceneLoad final : public MenuWithTween<MenuCoverSceneLoad> {
public:
    static void Describe(Engine::TypeBuilder<MenuCoverSceneLoad>& type);

    /// Calls back when an opening of the cover ends, so not while it stays fully shown.
    static void OpenCover(std::function<void()> callback);
    static void CloseCover();

    void Live() override;

    /// The template, chosen once for the run.
    static inline Engine::Handle<MenuCoverSceneLoad> primeCoverMenu;

private:
    static MenuCoverSceneLoad* Create();
    void SetBlocksTouches(bool blocks);

    int _priority = 0;
    Engine::Handle<Engine::Graphic> _coverImage;
    std::function<void()> _liveCallback;
};

/// A plain start screen: after a wait it offers a button, which loads a scene behind a progress
/// bar.
class MenuStartPage final : public MenuOf<MenuStartPage> {
public:
    static void Describe(Engine::TypeBuilder<MenuStartPage>& type);

    bool Open() override;
    void Opening() override;
    void Live() override;
    void OnButtonStart();

private:
    void OnEnabled() override;
    Engine::Sequence LoadingScene();

    bool _openOnEnable = false;
    Engine::Handle<Engine::SceneObject> _startBtnObject;
    Engine::Handle<Engine::SceneObject> _loadingObject;
    std::string _loadingSceneName;
    float _waitTimeForLive = 0;
    Engine::Handle<Engine::Image> _progressImage;
    bool _isLoadingStart = false;
};

} // namespace OrbPackage
