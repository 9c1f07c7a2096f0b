#include "app/Game.h"

#include "app/DeviceServices.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/scene/Scene.h"
#include "framework/RegisterFramework.h"
#include "game/model/RegisterGame.h"
#include "game/model/climb/ClimbContent.h"
#include "game/screens/RegisterScreens.h"

#include <fmt/format.h>

namespace App {
namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

} // namespace

Game::Game(Engine::ApplicationOptions options) : _application(std::move(options))
{
    InstallDeviceServices(Engine::Application::Options());
    OrbPackage::RegisterFramework();
    OrbPackage::Climbing::RegisterGame();
    OrbPackage::Climbing::RegisterScreens();
}

void Game::Start(const std::string& firstScene)
{
    Stage(firstScene);
    OrbPackage::StartUp::AfterFirstScene();
    OrbPackage::Climbing::ClimbContent::Watch();
}

void Game::Stage(const std::string& scene)
{
    OrbPackage::StartUp::BeforeFirstScene();
    if (!Engine::Scene::Load(scene))
        throw std::runtime_error("the game's content has no scene '" + scene + "'");
}

bool ParseSize(const std::string& text, Engine::ApplicationOptions& options)
{
    const auto [width, height] = Engine::Text::SplitOnce(text, "x");
    options.width = Engine::ParseInt(width).value_or(0);
    options.height = Engine::ParseInt(height).value_or(0);
    return std::min(options.width, options.height) >= SmallestSide &&
           std::max(options.width, options.height) <= LargestSide;
}

std::string SizeRule()
{
    return fmt::format("give the width and the height as WxH, each from {} to {} pixels, such as "
                       "540x960",
                       SmallestSide, LargestSide);
}

} // namespace App
