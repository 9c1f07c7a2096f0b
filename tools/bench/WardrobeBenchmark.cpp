// The wardrobe, opened again and again from the lobby by taps, and the other screens that dress
// the climber or sell its boosts.

#include "engine/base/Object.h"
#include "engine/render/Display.h"
#include "tools/bench/Benchmarks.h"
#include "tools/bench/Figures.h"
#include "tools/bench/FrameTimer.h"
#include "tools/script/ScriptRunner.h"

#include <fmt/format.h>

#include <vector>

namespace DevTool {
namespace {

// The baseline is read after the first closing, so growth covers the nine openings that follow it.
constexpr int OpeningCount = 10;
constexpr std::size_t TimedFrames = 300;
constexpr float PatienceSeconds = 60;
constexpr double OpeningBudgetMs = 200;
/// A page of the wardrobe, from its tab bar, as `_equipmentCategory` numbers them.
constexpr const char* PageTabs[] = {"GloveTab", "AccessoryTab", "BoostTab", "CharacterTab"};

/// A screen beside the wardrobe: the taps from the lobby that open it, and those that go back.
struct Visit {
    const char* name;
    const char* open;
    // Has to end in the lobby: the next round's `open` starts there, and the burden is read right
    // after it.
    const char* leave;
};

/// The duel's glove list stands the climber again each time it closes.
constexpr Visit OtherScreens[] = {
    {
        "the duel's glove list",
        "tap Duel\n"
        "until screen menuOnlineMatch 3\n"
        "wait 1\n"
        "tap Gloves\n"
        "until screen menuOnlineGloves 3",
        "wait 0.6\n"
        "tap menuOnlineGloves/Close\n"
        "until screen menuOnlineMatch 3\n"
        "wait 0.6\n"
        "key Escape\n"
        "until screen menuLobby 3\n"
        "wait 1",
    },
    {
        "the shop's boosts",
        "tap MoreCoins\n"
        "until screen menuCredit 3\n"
        "tap BoostTab",
        "wait 0.6\n"
        "key Escape\n"
        "until screen menuLobby 3\n"
        "wait 1",
    },
};

// What the process carries at one moment. Two readings in the same lobby, taken some openings
// apart, show what closing a screen leaves behind.
struct Burden {
    double objects = 0;
    double memory = 0;
};

// Both are doubles, so a later reading that is smaller gives a negative difference instead of
// wrapping round.
Burden BurdenNow()
{
    return {static_cast<double>(Engine::Object::LiveCount()), ResidentMemory()};
}

} // namespace

// Plays the whole scenario first, gathering results in locals that the callbacks capture by
// reference, and reports them once it has ended.
void BenchWardrobe(Engine::ApplicationOptions options)
{
    options.display = Engine::DisplayMode::Offscreen;
    FrameTimer timer;
    double slowestOpening = 0;
    double slowestPage = 0;
    Burden first;
    Burden tenth;
    // The name points at a string literal in OtherScreens, so it stays valid after the scenario.
    struct Measured {
        const char* name;
        double slowest;
        Burden first;
        Burden tenth;
    };
    std::vector<Measured> others;
    RunScenario({.runFrame = [&] { timer.RunFrame(); }}, options, [&](ScriptContext& game) {
        game.Follow("until screen menuLobby\n wait 1");
        // The longest frame from the tap until the screen stands still is what a player waits.
        const auto slowestFrameOf = [&](const std::string& steps) {
            // The callback registered below writes to this local through a reference, so it must
            // be cleared under the same name before the lambda returns.
            double slowest = 0;
            game.EveryFrame("time", [&] { slowest = std::max(slowest, timer.Latest().whole); });
            game.Follow(steps);
            game.EveryFrame("time", {});
            return slowest;
        };
        for (int opening = 0; opening < OpeningCount; ++opening) {
            slowestOpening = std::max(
                slowestOpening, slowestFrameOf("tap Wardrobe\n until screen menuEquipment 3"));
            // All four tabs are tapped at each opening, so the slowest page is picked from 40
            // turns.
            for (const char* tab : PageTabs)
                slowestPage = std::max(slowestPage, slowestFrameOf(fmt::format("tap {}", tab)));
            // Only the first opening supplies the frames for ReportFrames, after a second in which
            // the last page can settle.
            if (opening == 0) {
                game.Follow("wait 1");
                game.RunUntil(
                    [&] {
                        // The condition does the collecting: each check keeps one more frame, and
                        // the 300th ends the wait.
                        timer.KeepLatest();
                        return timer.KeptCount() == TimedFrames;
                    },
                    PatienceSeconds, "enough frames to time");
            }
            game.Follow("wait 0.6\n tap menuEquipment/Back\n until screen menuLobby 3\n wait 1");
            // Read after one full visit, so that whatever is loaded once and kept does not count
            // as growth. With 5,000 objects here and 5,020 after the tenth visit, the report says
            // 20 against a budget of 0.
            if (opening == 0)
                first = BurdenNow();
        }
        tenth = BurdenNow();
        // Each screen takes its own baseline after its own first visit, so what the wardrobe or an
        // earlier screen left behind is not charged to it.
        for (const Visit& visit : OtherScreens) {
            Burden before;
            double slowest = 0;
            for (int opening = 0; opening < OpeningCount; ++opening) {
                // Only the way in is timed. Leaving runs outside slowestFrameOf, so a slow frame
                // there does not show in the result.
                slowest = std::max(slowest, slowestFrameOf(visit.open));
                game.Follow(visit.leave);
                if (opening == 0)
                    before = BurdenNow();
            }
            const Burden after = BurdenNow();
            others.push_back({visit.name, slowest, before, after});
        }
    });
    // The budget applies to the worst single frame, not to the whole time that an opening takes.
    Report("Opening the wardrobe, the slowest frame of ten", slowestOpening, "ms", OpeningBudgetMs);
    Report("Turning a wardrobe page, the slowest frame", slowestPage, "ms", OpeningBudgetMs);
    timer.ReportFrames("on the wardrobe");
    Report(fmt::format("Live objects in the lobby, wardrobe opened 1 to {} times: {:.0f} to {:.0f}",
                       OpeningCount, first.objects, tenth.objects),
           tenth.objects - first.objects, "", 0);
    Report(fmt::format("MiB of memory in the lobby, wardrobe opened 1 to {} times", OpeningCount),
           tenth.memory - first.memory, "MiB", 0);
    for (const Measured& other : others) {
        Report(fmt::format("Opening {}, the slowest frame of ten", other.name), other.slowest, "ms",
               OpeningBudgetMs);
        Report(fmt::format("Live objects in the lobby, {} opened 1 to {} times: {:.0f} to {:.0f}",
                           other.name, OpeningCount, other.first.objects, other.tenth.objects),
               other.tenth.objects - other.first.objects, "", 0);
        Report(fmt::format("MiB of memory in the lobby, {} opened 1 to {} times", other.name,
                           OpeningCount),
               other.tenth.memory - other.first.memory, "MiB", 0);
    }
}

} // namespace DevTool
