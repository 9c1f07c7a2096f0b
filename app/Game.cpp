/*
 * Brings up the engine with the game on top, and reads the window size from the command line. The
 * constructor chooses the services and registers the framework's, the game's and the screens'
 * classes, so it has to finish before Stage or Start loads a scene. The size functions share one
 * pair of limits, which keeps the check and its message in step.
 */
#include "app/Game.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/services/local/Desktop.h"
#include "engine/services/local/LocalGameServices.h"
#include "framework/RegisterFramework.h"
#include "framework/services/account/AccountList.h"
#include "framework/services/ads/AdHandler.h"
#include "game/model/RegisterGame.h"
#include "game/model/climb/ClimbContent.h"
#include "game/screens/RegisterScreens.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace App {
namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

/// Chooses this device's services. A port to a phone starts here.
void InstallDeviceServices(const Engine::ApplicationOptions& options)
{
    // A run that nobody watches must not open a browser.
    const bool isWatched = options.display == Engine::DisplayMode::Window;
    Engine::Device::Install<Engine::Desktop>(isWatched ? Engine::Desktop::SystemOpener : "");
    Engine::Analytics::Install<Engine::AnalyticsLog>();
    Engine::Advertisements::Install<Engine::LocalAdvertisements>(&OrbPackage::AdCard::Show);
    Engine::GameServices::Install<Engine::LocalGameServices>(
        std::make_unique<OrbPackage::AccountDialogs>());
}

} // namespace

Game::Game(Engine::ApplicationOptions options) : _application(std::move(options))
{
    // The parameter was moved into _application above, so the options are read back from the
    // engine.
    InstallDeviceServices(Engine::Application::Options());
    OrbPackage::RegisterFramework();
    OrbPackage::Climbing::RegisterGame();
    OrbPackage::Climbing::RegisterScreens();
}

void Game::Start(const std::string& firstScene)
{
    // Throws when the scene is missing, so the steps below run only once a scene has loaded.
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
    // A side that is no number becomes 0, which the range check below refuses like any other small
    // size. The options are written even when the answer is false.
    options.width = Engine::ParseInt(width).value_or(0);
    options.height = Engine::ParseInt(height).value_or(0);
    // Two comparisons cover both sides: 540x960 passes with 540 >= 64 and 960 <= 8192, while
    // 32x960 fails on its 32.
    return std::min(options.width, options.height) >= SmallestSide &&
           std::max(options.width, options.height) <= LargestSide;
}

std::string SizeRule()
{
    return fmt::format("give the width and the height as WxH, each from {} to {} pixels, such as "
                       "540x960",
                       SmallestSide, LargestSide);
}

void AddSizeOption(CLI::App& commandLine, Engine::ApplicationOptions& options,
                   const char* description)
{
    // The callback writes through the captured reference while the command line is parsed, so the
    // options must live at least that long.
    commandLine
        .add_option(
            "--size",
            [&options](const CLI::results_t& texts) {
                if (!ParseSize(texts[0], options))
                    throw CLI::ValidationError(
                        "--size", fmt::format("'{}' is no size: {}", texts[0], SizeRule()));
                return true;
            },
            description)
        ->type_name("WxH");
}

} // namespace App
