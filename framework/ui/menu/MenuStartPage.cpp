/*
 * Runs a start screen in three stages. Opening hides the button and the loading object and
 * schedules a delayed call; that call reaches Live, which shows the button. A press then swaps the
 * button for the progress bar and starts a sequence that loads the named scene and moves the bar
 * frame by frame.
 */
#include "framework/ui/menu/MenuStartPage.h"

#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace OrbPackage {
namespace {

// Reported progress is divided by this, so 0.45 aims the bar at half.
constexpr float FullProgress = 0.9f;
/// The share of the way to the real progress that the bar covers in a frame.
constexpr float BarCatchUp = 0.2f;
// Tags the delayed call, so that CancelCalls can find it again.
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
    // A failed load ends the loop too, or the sequence would wait forever.
    while (!load->isDone && !load->failed) {
        // With progress steady at 0.45 the target is 0.5, and an empty bar goes to 0.1, then 0.18,
        // closing a fifth of the gap each frame.
        _progressImage->SetFillAmount(
            Engine::Lerp(_progressImage->FillAmount(), load->progress / FullProgress, BarCatchUp));
        co_await Engine::NextFrame();
    }
}

} // namespace OrbPackage
