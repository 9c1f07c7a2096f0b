#pragma once

#include "framework/ui/menu/Menu.h"

namespace Engine {
class AnchoredRect;
}

namespace OrbPackage {
class ModalNormal;
}

namespace OrbPackage::Sample {

/// The first scene's screen. It starts the advertisements, gets the storage permission, signs the
/// player in and loads the next scene behind a progress bar.
///
/// It opens before the models and services exist, and so waits a second before it uses them.
class MenuStartLoading final : public MenuOf<MenuStartLoading> {
public:
    static void Describe(Engine::TypeBuilder<MenuStartLoading>& type);

    static int getSDKInt();
    static bool CheckAppPermissions();

    bool Open() override;
    void Opening() override;
    void Live() override;

    void StartLoading();
    /// A player who signed out, or declined, is not asked again.
    void Login();
    /// Explains the permission. OpenPop is the dialog's yes and ClosePop its no, which quits.
    void OpenPermission();
    void OpenPop();
    void ClosePop();

private:
    void OnEnabled() override;
    Engine::Sequence PermissionCheckCoroutine();
    Engine::Sequence LoadingScene();
    void ShowProgress(float ratio);

    bool openOnEnable = false;
    Engine::Handle<Engine::SceneObject> loadingObject;
    std::string loadingSceneName;
    float waitTimeForLoading = 0;
    Engine::Handle<Engine::AnchoredRect> progressImage;
    /// The bar's width when it is full.
    int progressWidth = 0;
    /// A scene that is ready sooner waits until the bar is this full. Below 1.
    float _leaveAtRatio = 0;
    bool _isLoadingStart = false;
    bool onCheck = false;
    Engine::Handle<ModalNormal> permissionModal;
};

} // namespace OrbPackage::Sample
