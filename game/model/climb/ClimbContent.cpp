#include "game/model/climb/ClimbContent.h"

#include "engine/content/Content.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing::ClimbContent {
namespace {

constexpr std::string_view LobbyScene = "main";
/// Pictures are packed into shared textures for good, so a sprite read again would be packed
/// again.
constexpr std::string_view KeptFolders[] = {"Sprites"};

/// The scenes before have been destroyed, so nothing in them is drawn or updated any more.
void OnSwitching(const std::string& scene)
{
    if (GameState::IsGameScene(scene)) {
        Engine::Content::OpenVisit();
    } else if (scene == LobbyScene) {
        Engine::Content::CloseVisit();
        Engine::Content::UnloadVisited(KeptFolders);
        // In the next frame, when the climb's objects have been freed too.
        Engine::FrameLoop::Post(&Engine::Application::ReturnFreeMemory);
    }
}

} // namespace

void Watch()
{
    Engine::Scene::OnSwitching.Add(&OnSwitching);
}

} // namespace OrbPackage::Climbing::ClimbContent
