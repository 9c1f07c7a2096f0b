// Many climbs in a row, to show that nothing piles up between them.

#include "engine/base/Object.h"
#include "engine/render/Display.h"
#include "tools/TemporaryFolder.h"
#include "tools/bench/Benchmarks.h"
#include "tools/bench/Figures.h"
#include "tools/bench/FrameTimer.h"
#include "tools/script/ScriptRunner.h"

#include <fmt/format.h>

namespace DevTool {
namespace {

constexpr int ClimbCount = 200;
constexpr int TenthClimb = 10;
/// By now each mode has been played in each place, and what a place loads has been kept.
constexpr int WarmClimbCount = 30;
/// A climb may still add a record, for a stage cleared for the first time.
constexpr double ObjectGrowthBudgetPercent = 1;
constexpr double MemoryGrowthBudgetPercent = 5;

struct Burden {
    double objects = 0;
    double memory = 0;
};

Burden BurdenNow()
{
    return {static_cast<double>(Engine::Object::LiveCount()), ResidentMemory()};
}

void ReportGrowth(std::string_view what, int from, double early, double late, double budget)
{
    Report(fmt::format("{}, climb {} to {}: {:.0f} to {:.0f}", what, from, ClimbCount, early, late),
           (late / early - 1) * 100, "%", budget);
}

} // namespace

void BenchClimbs(Engine::ApplicationOptions options)
{
    const TemporaryFolder folder;
    const std::filesystem::path song = folder.Path() / "song.mp3";
    options.display = Engine::DisplayMode::Offscreen;
    FrameTimer timer;
    timer.SetDrawing(false);
    Burden tenth;
    Burden warm;
    Burden late;
    RunScenario({.runFrame = [&] { timer.RunFrame(); }}, options, [&](ScriptContext& game) {
        CopyAsMp3(ShippedSong().File(), song);
        // Each mode in turn, each time in another place, stage or song.
        const std::string climbs[] = {"Speed {0} {1}",  "Match {0} {1}",
                                      "Infinity {0} 0", "OnlineMatch {0} 0",
                                      "Rhythm {2} 0",   "MyMusic " + song.string()};
        // A novice loses and wins, and reaches the end of every mode, Infinity's too.
        game.Follow("autoplay novice");
        for (int climb = 0; climb < ClimbCount; ++climb) {
            const std::string& pattern = climbs[climb % std::size(climbs)];
            game.Follow(
                fmt::format(fmt::runtime("climb " + pattern), climb % 5, climb % 10, climb % 8));
            game.Follow("until GameState._isGameEnd == true 3000\n home");
            if (climb + 1 == TenthClimb)
                tenth = BurdenNow();
            if (climb + 1 == WarmClimbCount)
                warm = BurdenNow();
        }
        late = BurdenNow();
    });
    ReportGrowth("Live objects in the lobby", TenthClimb, tenth.objects, late.objects,
                 ObjectGrowthBudgetPercent);
    ReportGrowth("Live objects in the lobby", WarmClimbCount, warm.objects, late.objects,
                 ObjectGrowthBudgetPercent);
    ReportGrowth("MiB of memory in the lobby", TenthClimb, tenth.memory, late.memory,
                 MemoryGrowthBudgetPercent);
    ReportGrowth("MiB of memory in the lobby", WarmClimbCount, warm.memory, late.memory,
                 MemoryGrowthBudgetPercent);
}

} // namespace DevTool
