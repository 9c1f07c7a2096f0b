/*
 * Runs the storage permission request as a sequence that buttons can start, with a flag that keeps
 * a second press from starting another. It also fills the version label and holds the static hooks
 * for joining a room, where JoinRoom stores a callback that OnJoinRoom later takes out and calls.
 */
#include "framework/services/device/PermissionCheck.h"

#include "engine/content/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/services/Device.h"
#include "engine/ui/Label.h"

namespace OrbPackage {
namespace {

/// Time for the system's prompt to take the focus.
constexpr float PromptOpeningSeconds = 0.2f;

} // namespace

void PermissionCheck::Describe(Engine::TypeBuilder<PermissionCheck>& type)
{
    type.Method("PressBtnCapture", &PermissionCheck::PressBtnCapture);
    type.Method("OpenAppSetting", &PermissionCheck::OpenAppSetting);
}

Engine::Sequence PermissionCheck::AskForStorage()
{
    co_await Engine::EndOfFrame();
    if (Engine::Device::Current().HasStoragePermission())
        co_return;
    // The request returns no answer here. The sequence only waits for the prompt to go away, so a
    // caller that needs the outcome must query the permission again afterwards.
    Engine::Device::Current().RequestStoragePermission();
    // Until the prompt opens, the game still has the focus, and without this pause the wait below
    // would end at once.
    co_await Engine::Seconds(PromptOpeningSeconds);
    co_await Engine::Until(&Engine::Input::HasFocus);
}

void PermissionCheck::PressBtnCapture()
{
    if (!onCheck)
        StartSequence(PermissionCheckCoroutine(), "PermissionCheckCoroutine");
}

void PermissionCheck::OpenAppSetting()
{
    Engine::Device::Current().OpenAppSettings();
}

Engine::Sequence PermissionCheck::PermissionCheckCoroutine()
{
    onCheck = true;
    co_await AskForStorage();
    // Reached only if the sequence runs to its end, which is why OnDeactivated clears the flag as
    // well.
    onCheck = false;
}

void AppVersionUI::Describe(Engine::TypeBuilder<AppVersionUI>& type)
{
    type.Field("versionText", &AppVersionUI::versionText);
}

void AppVersionUI::OnEnabled()
{
    versionText->SetText("VERSION " CRIMP_VERSION);
}

void NetworkBase::SettingNetwork()
{
    isNetworkInit = true;
    OnSetting.Raise();
}

bool NetworkBase::IsConnected()
{
    // Offline mode is tested first, so the device is not asked at all while it is on.
    return offLineMode || Engine::Device::Current().IsOnline();
}

void NetworkBase::JoinRoom(JoinCallback callback)
{
    if (IsConnected()) {
        joinRoomCallback = std::move(callback);
        onJoinRoom.Raise();
    } else if (callback) {
        // Without a connection the callback is answered within this call and is not stored; the
        // event stays silent.
        callback(false, 0, 0);
    }
}

void NetworkBase::OnJoinRoom(bool success, int roomID, int charID)
{
    if (const JoinCallback callback = std::exchange(joinRoomCallback, {}))
        callback(success, roomID, charID);
}

} // namespace OrbPackage
