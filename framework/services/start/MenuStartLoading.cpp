/*
 * Runs the start screen as a chain of steps, each of which starts the next. Open leads through
 * Opening to Live, whose timer calls StartLoading; that goes to Login directly or by way of the
 * permission dialog, and Login ends in LoadingScene. Two flags guard the chain: _isLoadingStart
 * lets it begin once, and onCheck blocks a second permission request while one is pending.
 */
#include "framework/services/start/MenuStartLoading.h"

#include "engine/content/TypeBuilder.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/services/Analytics.h"
#include "engine/services/Device.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/services/account/GameServiceManager.h"
#include "framework/services/ads/AdHandler.h"
#include "framework/services/device/PermissionCheck.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage::Sample {
namespace {

constexpr float StartDelaySeconds = 1;
/// Systems up to this one grant permissions on installing.
constexpr int LastApiLevelWithoutPrompts = 22;
/// The progress of a scene load that is ready.
constexpr float FullProgress = 0.9f;
/// The share of the remaining way that the bar moves each frame.
constexpr float BarEasing = 0.2f;

} // namespace

void MenuStartLoading::Describe(Engine::TypeBuilder<MenuStartLoading>& type)
{
    type.Field("openOnEnable", &MenuStartLoading::openOnEnable);
    type.Field("loadingObject", &MenuStartLoading::loadingObject);
    type.Field("loadingSceneName", &MenuStartLoading::loadingSceneName);
    type.Field("waitTimeForLoading", &MenuStartLoading::waitTimeForLoading);
    type.Field("progressImage", &MenuStartLoading::progressImage);
    type.Field("progressWidth", &MenuStartLoading::progressWidth);
    type.Field("_leaveAtRatio", &MenuStartLoading::_leaveAtRatio);
    type.Field("permissionModal", &MenuStartLoading::permissionModal);
}

// Lets a screen placed in the scene open itself, without a call from elsewhere.
void MenuStartLoading::OnEnabled()
{
    if (openOnEnable)
        Open();
}

bool MenuStartLoading::Open()
{
    // When the base class refuses to open, nothing is reset and no timer starts.
    if (!Menu::Open())
        return false;
    ShowProgress(0);
    // Stays hidden until StartLoading shows it after the delay.
    loadingObject->SetActive(false);
    Opening();
    return true;
}

void MenuStartLoading::Opening()
{
    Menu::Opening();
    Live();
}

void MenuStartLoading::Live()
{
    Menu::Live();
    // Only the loading waits for the timer; the two calls below run at once.
    CallAfter(StartDelaySeconds, [this] { StartLoading(); });
    AdHandler::Initialize();
    Engine::Analytics::Current().LogLogin();
}

void MenuStartLoading::StartLoading()
{
    Engine::Screen::KeepAwake();
    // exchange sets the flag and returns its old value, so the first call passes and later ones
    // stop here. A repeated Live therefore cannot start a second load.
    if (std::exchange(_isLoadingStart, true))
        return;
    loadingObject->SetActive(true);
    if (CheckAppPermissions())
        Login();
    else
        OpenPermission();
}

int MenuStartLoading::getSDKInt()
{
    return Engine::Device::Current().ApiLevel();
}

bool MenuStartLoading::CheckAppPermissions()
{
    // At level 22 the first test is enough and the device is not asked; from 23 on, the stored
    // permission decides.
    return getSDKInt() <= LastApiLevelWithoutPrompts ||
           Engine::Device::Current().HasStoragePermission();
}

void MenuStartLoading::OpenPermission()
{
    MenuManager::Instance()->OpenMenu(permissionModal->Name());
    permissionModal->Init({
        .title = Localization::Get("permission"),
        .message = Localization::Get("storageCon") + "\n" + Localization::Get("permissionCon"),
        .yesCaption = Localization::Get("yes"),
        .noCaption = Localization::Get("no"),
        .yesCallback = Engine::Guarded(this, [this] { OpenPop(); }),
        .noCallback = Engine::Guarded(this, [this] { ClosePop(); }),
    });
}

void MenuStartLoading::OpenPop()
{
    // Another yes while the system's question is open is ignored, so one sequence runs at a time.
    if (onCheck)
        return;
    permissionModal->CloseMenu();
    StartSequence(PermissionCheckCoroutine());
}

void MenuStartLoading::ClosePop()
{
    permissionModal->CloseMenu();
    Engine::Device::Current().Quit();
}

Engine::Sequence MenuStartLoading::PermissionCheckCoroutine()
{
    // Cleared again before the outcome is handled, because OpenPermission shows the dialog once
    // more and its yes would be ignored if the flag were still set. The permission is read afresh
    // after the wait, so a refusal leads back to the dialog until the player grants it or chooses
    // no.
    onCheck = true;
    co_await PermissionCheck::AskForStorage();
    onCheck = false;
    if (CheckAppPermissions())
        Login();
    else
        OpenPermission();
}

void MenuStartLoading::Login()
{
    // The result of signing in is ignored: success and failure both go on to the next scene.
    const auto goOn = [this](bool /*isSignedIn*/) { StartSequence(LoadingScene()); };
    if (GameServiceManager::StoredLogin() == LoginState::SignedOut)
        goOn(false);
    else
        GameServiceManager::Instance()->SignIn(Engine::Guarded(this, goOn));
}

Engine::Sequence MenuStartLoading::LoadingScene()
{
    float ratio = 0;
    ShowProgress(ratio);
    co_await Engine::Seconds(waitTimeForLoading);

    const auto load = Engine::Scene::LoadAsync(loadingSceneName);
    while (!load->isDone && !load->failed) {
        // Divides by 0.9 so that a ready scene counts as 1. With the load ready from the start,
        // the bar reads 0.2, 0.36, 0.488 and so on, passing 0.9 in the eleventh frame. It only
        // creeps towards 1, hence a leaving ratio below that.
        ratio = Engine::Lerp(ratio, load->progress / FullProgress, BarEasing);
        ShowProgress(ratio);
        // Set anew each frame, so the scene is held back until the bar has caught up.
        load->mayActivate = ratio >= _leaveAtRatio;
        co_await Engine::NextFrame();
    }
}

void MenuStartLoading::ShowProgress(float ratio)
{
    // A full width of 400 at ratio 0.5 gives 200. The height is read back and kept.
    const float width = ratio * static_cast<float>(progressWidth);
    progressImage->SetSizeDelta({width, progressImage->SizeDelta().y});
}

} // namespace OrbPackage::Sample
