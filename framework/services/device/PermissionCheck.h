#pragma once

#include "engine/scene/Component.h"
#include "engine/services/Device.h"
#include "framework/core/Observable.h"

namespace Engine {
class Label;
}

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

/// Shows the game's version.
class AppVersionUI final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AppVersionUI>& type);

private:
    void OnEnabled() override;

    Engine::Handle<Engine::Label> versionText;
};

} // namespace OrbPackage

namespace OrbPackage::NimbusQuit {

inline void Quit()
{
    Engine::Device::Current().Quit();
}

} // namespace OrbPackage::NimbusQuit

namespace OrbPackage {

/// The hooks by which a transport would join rooms. The game has none: its online rival is the
/// computer opponent.
class NetworkBase : public Engine::Component {
public:
    using JoinCallback = std::function<void(bool success, int roomID, int charID)>;

    static void SettingNetwork();
    /// Playing offline counts as connected.
    static bool IsConnected();
    static bool OfflineMode() { return offLineMode; }
    static void SetOfflineMode(bool isOffline) { offLineMode = isOffline; }
    /// Fails at once without a connection; else a listener of `onJoinRoom` answers by OnJoinRoom.
    static void JoinRoom(JoinCallback callback);
    static void OnJoinRoom(bool success, int roomID, int charID);

    static inline OrbAction<> OnSetting;
    static inline OrbAction<> onJoinRoom;
    static inline bool isNetworkInit = false;

private:
    static inline bool offLineMode = false;
    static inline JoinCallback joinRoomCallback;
};

/// The base of a transport for games played in turns.
class NetworkTunBaseManager : public NetworkBase {
public:
    static NetworkTunBaseManager* Instance() { return _instance; }
    void Init() { _instance = this; }

private:
    static inline Engine::Handle<NetworkTunBaseManager> _instance;
};

} // namespace OrbPackage
