/*
 * Covers scene loads with one reusable screen, and runs a start page that loads a scene itself.
 * OpenCover takes the present instance or has Create build one from a cached template, then stores
 * the callback, blocks touches and opens; Live later calls back. The start page goes from Open to
 * a delayed Live, which shows the button, and on to OnButtonStart, whose sequence moves the
 * progress bar until the load is done or has failed.
 */
#include "framework/ui/menu/MenuCoverSceneLoad.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace OrbPackage {

void MenuCoverSceneLoad::Describe(Engine::TypeBuilder<MenuCoverSceneLoad>& type)
{
    type.Field("priority", &MenuCoverSceneLoad::_priority);
    type.Field("coverImage", &MenuCoverSceneLoad::_coverImage);
}

MenuCoverSceneLoad* MenuCoverSceneLoad::Create()
{
    if (!primeCoverMenu) {
        const auto templates = Engine::Content::LoadFolder<MenuCoverSceneLoad>("Cover");
        if (templates.empty()) {
            Engine::Content::ReportMissing("template in the folder", "Cover");
            return nullptr;
        }
        // Of equal priorities the first in the list wins: 1, 5, 5 picks the second template. The
        // list must not be empty here, hence the return above.
        primeCoverMenu = std::ranges::max(templates, {}, &MenuCoverSceneLoad::_priority);
    }
    MenuCoverSceneLoad* cover = Engine::Instantiate(primeCoverMenu.Get());
    cover->Owner().KeepAcrossScenes();
    SetInstance(cover);
    return cover;
}

void MenuCoverSceneLoad::OpenCover(std::function<void()> callback)
{
    MenuCoverSceneLoad* cover = Instance() ? Instance() : Create();
    if (!cover)
        return;
    // Stored before Open, so that Live finds the callback of this call; an empty one replaces that
    // of an earlier call.
    cover->_liveCallback = std::move(callback);
    cover->SetBlocksTouches(true);
    cover->Open();
}

void MenuCoverSceneLoad::CloseCover()
{
    if (MenuCoverSceneLoad* cover = Instance()) {
        cover->Close();
        cover->SetBlocksTouches(false);
    }
}

void MenuCoverSceneLoad::Live()
{
    MenuWithTween::Live();
    // Calls a copy, so the callback may call OpenCover, which overwrites _liveCallback, without
    // destroying the function that is running.
    if (const auto callback = _liveCallback)
        callback();
}

void MenuCoverSceneLoad::SetBlocksTouches(bool blocks)
{
    if (_coverImage)
        _coverImage->SetBlocksPointers(blocks);
}

namespace {

constexpr float FullProgress = 0.9f;
/// The share of the way to the real progress that the bar covers in a frame.
constexpr float BarCatchUp = 0.2f;
constexpr std::string_view LiveCall = "Live";

} // namespace

void MenuStartPage::Describe(Engine::TypeBuilder<MenuStartPage>& type)
{
    type.Field("openOnEnable", &MenuStartPage::_openOnEnable);
    type.Field("startBtnObject", &MenuStartPage::_startBtnObject);
    type.Field("loadingObject", &MenuStartPage::_loadingObject);
    type.Field("loadingSceneName", &MenuStartPage::_loadingSceneName).Names("scene");
    type.Field("waitTimeForLive", &MenuStartPage::_waitTimeForLive);
    type.Field("progressImage", &MenuStartPage::_progressImage);
    type.Method("OnButtonStart", &MenuStartPage::OnButtonStart);
}

void MenuStartPage::OnEnabled()
{
    if (_openOnEnable)
        Open();
}

bool MenuStartPage::Open()
{
    if (!Menu::Open())
        return false;
    // A refused opening leaves both objects as they are.
    _startBtnObject->SetActive(false);
    _loadingObject->SetActive(false);
    Opening();
    return true;
}

void MenuStartPage::Opening()
{
    // Activating the object may lead here a second time.
    CancelCalls(LiveCall);
    CallAfter(_waitTimeForLive, [this] { Live(); }, LiveCall);
    Menu::Opening();
}

void MenuStartPage::Live()
{
    _startBtnObject->SetActive(true);
    Menu::Live();
}

void MenuStartPage::OnButtonStart()
{
    // The exchange sets the flag and returns its old value, so a second press cannot start a
    // second load.
    if (std::exchange(_isLoadingStart, true))
        return;
    _startBtnObject->SetActive(false);
    _loadingObject->SetActive(true);
    StartSequence(LoadingScene());
}

Engine::Sequence MenuStartPage::LoadingScene()
{
    _progressImage->SetFillAmount(0);
    co_await Engine::NextFrame();
    const std::shared_ptr<Engine::SceneLoad> load = Engine::Scene::LoadAsync(_loadingSceneName);
    while (!load->isDone && !load->failed) {
        // Moves a fifth of the remaining way: from an empty bar and a progress of 0.45, the target
        // is 0.5 and the bar goes to 0.1, then 0.18.
        _progressImage->SetFillAmount(
            Engine::Lerp(_progressImage->FillAmount(), load->progress / FullProgress, BarCatchUp));
        co_await Engine::NextFrame();
    }
}

} // namespace OrbPackage
