#pragma once

#include "engine/scene/Component.h"
#include "framework/core/OrbAction.h"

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
