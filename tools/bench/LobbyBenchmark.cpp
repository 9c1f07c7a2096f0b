// The lobby's maps of areas and of songs, opened from the cards as a player would.

#include "engine/render/Display.h"
#include "framework/ui/menu/MenuManager.h"
#include "tools/bench/Benchmarks.h"
#include "tools/bench/Figures.h"
#include "tools/bench/FrameTimer.h"
#include "tools/script/ScriptRunner.h"

namespace DevTool {
namespace {

using Frame = FrameTimer::Frame;

constexpr std::size_t TimedFrames = 300;
constexpr float PatienceSeconds = 60;
constexpr double FrameSeconds = 1.0 / 60;

struct Map {
    const char* card;
    const char* screen;
};

constexpr Map Maps[] = {{"Speed", "menuSpeedArea"},
                        {"Match", "menuMatchArea"},
                        {"Infinity", "menuInfinityArea"},
                        {"Rhythm", "menuSelectRhythm"}};

/// The screen has been made and has begun to slide in.
bool IsOpening(const char* screen)
{
    const OrbPackage::MenuManager* menus = OrbPackage::MenuManager::Instance();
    return menus && menus->FindMenuFromActived(screen) != nullptr;
}

} // namespace

void BenchMaps(Engine::ApplicationOptions options)
{
    options.display = Engine::DisplayMode::Offscreen;
    FrameTimer timer;
    double slowestOpen = 0;
    RunScenario({.runFrame = [&] { timer.RunFrame(); }}, options, [&](ScriptContext& game) {
        game.Follow("until screen menuLobby\n wait 1");
        for (const Map& map : Maps) {
            const std::size_t kept = timer.KeptCount();
            double open = 0;
            // From the tap to the frame in which the map's screen begins to slide in; a short
            // frame counts as a whole one, since the player waits for it.
            game.EveryFrame("open", [&] {
                if (!IsOpening(map.screen))
                    open += std::max(timer.Latest().whole, FrameSeconds * 1000);
            });
            game.Follow(fmt::format("tap {}", map.card));
            game.RunUntil([&] { return IsOpening(map.screen); }, PatienceSeconds, map.screen);
            game.EveryFrame("open", {});
            slowestOpen = std::max(slowestOpen, open);
            game.Follow("wait 1");
            game.RunUntil(
                [&] {
                    timer.KeepLatest();
                    return timer.KeptCount() == kept + TimedFrames;
                },
                PatienceSeconds, "enough frames to time");
            game.Follow("home");
        }
    });
    Report("Opening a map from its card, the slowest of four", slowestOpen, "ms", 200);
    timer.ReportFrames("on a map");
}

} // namespace DevTool
