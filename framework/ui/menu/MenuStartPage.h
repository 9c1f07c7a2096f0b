#pragma once

#include "engine/ui/Image.h"
#include "framework/ui/menu/Menu.h"

namespace OrbPackage {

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
