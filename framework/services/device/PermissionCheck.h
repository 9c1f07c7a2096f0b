#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage {

/// For buttons: asks for the storage permission, or leads to the system's settings for the game.
class PermissionCheck final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PermissionCheck>& type);

    /// Asks unless the permission is there, and ends once the player has answered.
    static Engine::Sequence AskForStorage();

    /// Does nothing while a check is running.
    void PressBtnCapture();
    void OpenAppSetting();

private:
    /// Deactivating ends the check.
    void OnDeactivated() override { onCheck = false; }
    Engine::Sequence PermissionCheckCoroutine();

    bool onCheck = false;
};

} // namespace OrbPackage
