/*
 * Passes a request to join a room to whoever listens, and the answer back to the caller, through
 * one static callback slot.
 */
#include "framework/services/device/NetworkBase.h"

#include "engine/services/Device.h"

namespace OrbPackage {

void NetworkBase::SettingNetwork()
{
    isNetworkInit = true;
    OnSetting.Raise();
}

bool NetworkBase::IsConnected()
{
    return offLineMode || Engine::Device::Current().IsOnline();
}

void NetworkBase::JoinRoom(JoinCallback callback)
{
    if (IsConnected()) {
        // Stored before the event is raised, because a listener may answer from within Raise.
        joinRoomCallback = std::move(callback);
        onJoinRoom.Raise();
    } else if (callback) {
        callback(false, 0, 0);
    }
}

void NetworkBase::OnJoinRoom(bool success, int roomID, int charID)
{
    // The slot is emptied before the call, so a second answer does nothing and the callback may
    // itself start another join.
    if (const JoinCallback callback = std::exchange(joinRoomCallback, {}))
        callback(success, roomID, charID);
}

} // namespace OrbPackage
