// The benchmarks that play the real game, through its flow and with a bot's input.

#include "app/Game.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "framework/ui/menu/MenuCoverSceneLoad.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"
#include "tools/bench/Benchmarks.h"
#include "tools/bench/Figures.h"
#include "tools/bench/FrameTimer.h"
#include "tools/script/ScriptRunner.h"
#include <utility>

namespace DevTool {
namespace {

using OrbPackage::MenuCoverSceneLoad;
using OrbPackage::Climbing::GameState;
using OrbPackage::Climbing::PlayerState;
using Frame = FrameTimer::Frame;

constexpr std::size_t TimedFrames = 600;
constexpr float PatienceSeconds = 3600;
constexpr double FrameSeconds = 1.0 / 60;

// Sends the runner's frames through the caller's timer, so a scenario can read or keep the latest
// frame as it goes. The timer is held by reference and has to outlive the call.
void Play(Engine::ApplicationOptions options, FrameTimer& timer,
          const std::function<void(ScriptContext&)>& scenario)
{
    options.display = Engine::DisplayMode::Offscreen;
    RunScenario({.runFrame = [&] { timer.RunFrame(); }}, options, scenario);
}

// A climb whose time stands still does not count. Needs an existing GameState, as IsInFever does.
bool IsClimbing()
{
    return GameState::Instance()->_isPlaying.Value() && Engine::Clock::TimeScale() > 0;
}

bool IsInFever()
{
    const GameState& game = *GameState::Instance();
    return IsClimbing() && (game._isFeverTime.Value() || game._isCoinFeverTime.Value());
}

// A cover that exists counts only while its life step is Live; without an instance nothing is
// covered.
bool IsCovered()
{
    const OrbPackage::Menu* cover = MenuCoverSceneLoad::Instance();
    return cover && cover->LifeStep() == OrbPackage::MenuLifeStep::Live;
}

// Needs PlayerState::Main, so a caller that may run before there is one has to check first, as the
// callback in BenchTap does.
int Steps()
{
    return PlayerState::Main->_playerUpStep.Value();
}

// Drops what was kept before, then gathers 600 frames in which the condition holds. Frames in
// between that do not count are run but not kept, so the samples need not be consecutive.
void KeepFramesWhile(ScriptContext& game, FrameTimer& timer, bool (*counts)())
{
    const auto hasEnough = [&] {
        if (counts())
            timer.KeepLatest();
        // Equality is enough, because the set starts empty and each check adds at most one frame.
        return timer.KeptCount() == TimedFrames;
    };
    timer.ForgetKept();
    game.RunUntil(hasEnough, PatienceSeconds, "enough frames to time");
}

/// Times the frames of one climb while `counts` holds.
void TimeClimb(Engine::ApplicationOptions options, const std::string& script, bool (*counts)(),
               std::string_view where)
{
    FrameTimer timer;
    Play(std::move(options), timer, [&](ScriptContext& game) {
        game.Follow(script);
        // A short climb, as an online match is, gives what frames it has.
        const auto hasEnough = [&] {
            const bool isCounted = counts();
            if (isCounted)
                timer.KeepLatest();
            // Ends at 600 frames, or at the first frame that does not count after some did: 180
            // climbing frames before a match ends give 180 samples. Until the first frame counts
            // it just waits, for instance for a fever to begin.
            return timer.KeptCount() == TimedFrames || (timer.KeptCount() > 0 && !isCounted);
        };
        game.RunUntil(hasEnough, PatienceSeconds, "enough frames to time");
    });
    timer.ReportFrames(where);
}

/// What a climb that has reached some step costs.
struct Burden {
    double objects = 0;
    // One reading taken after the sampling, where the other two fields are medians over it.
    double memory = 0;
    // Processor time of all threads together, not wall time.
    double frame = 0;
};

Burden BurdenFrom(int step, ScriptContext& game, FrameTimer& timer)
{
    // No frame is kept on the way up, so drawing can be left out there. It has to be on again
    // before the sampling, or the frame figure would lack its cost.
    timer.SetDrawing(false);
    game.RunUntil([&] { return Steps() >= step; }, PatienceSeconds, fmt::format("step {}", step));
    timer.SetDrawing(true);

    // Hazards, fevers and checkpoints come and go, so one moment would say little.
    std::vector<double> objects;
    game.EveryFrame("count", [&] { objects.push_back(Engine::Object::LiveCount()); });
    KeepFramesWhile(game, timer, IsClimbing);
    // The empty callback takes the place of the one above, which refers to the local vector and
    // must not run once this function has returned.
    game.EveryFrame("count", {});
    return {Percentile(objects, 0.5), ResidentMemory(),
            timer.Percentile(&Frame::onAllThreads, 0.5)};
}

// Growth is relative: 400 early and 420 late give (420 / 400 - 1) * 100 = 5 %. A fall comes out
// negative and stays within the budget. The early value must not be 0, and the steps named in the
// label have to match those that BenchHeight measures.
void ReportGrowth(std::string_view what, double early, double late)
{
    Report(fmt::format("{}, step 500 to 10,000: {:.0f} to {:.0f}", what, early, late),
           (late / early - 1) * 100, "%", 10);
}

} // namespace

void BenchSpeed(Engine::ApplicationOptions options)
{
    TimeClimb(std::move(options), "climb Speed 4 9\n autoplay perfect", IsClimbing,
              "in the last Speed");
}

void BenchMatch(Engine::ApplicationOptions options)
{
    // This bot stays among the rivals, where a better one would leave them out of sight.
    TimeClimb(std::move(options), "climb Match 4 9\n autoplay expert", IsClimbing,
              "in the last Match");
}

void BenchFever(Engine::ApplicationOptions options)
{
    // Sampling stops at the first frame outside a fever, so the figures describe one unbroken
    // stretch of at most 600 frames.
    TimeClimb(std::move(options), "climb Infinity 0 0\n autoplay perfect", IsInFever, "in fever");
}

void BenchOnline(Engine::ApplicationOptions options)
{
    TimeClimb(std::move(options), "climb OnlineMatch 1 0\n autoplay expert", IsClimbing,
              "in an online match");
}

void BenchRhythm(Engine::ApplicationOptions options)
{
    TimeClimb(std::move(options), "climb Rhythm 2 1\n autoplay perfect", IsClimbing, "in a song");
}

void BenchLaunch(Engine::ApplicationOptions options)
{
    options.display = Engine::DisplayMode::Offscreen;
    // Declared outside the timed work, so that making the game is timed but destroying it is not.
    std::optional<App::Game> game;
    const double time = Milliseconds([&] {
        game.emplace(options).Start();
        // A new timer draws by default, so the measured time runs until the first picture is
        // finished.
        FrameTimer().RunFrame();
    });
    Report("From launch to the first picture", time / 1000, "s", 0.4);
}

void BenchModes(Engine::ApplicationOptions options)
{
    constexpr const char* Climbs[] = {"Speed 0 9", "Match 4 9", "Infinity 3 0", "OnlineMatch 1 0",
                                      "Rhythm 2 1"};
    FrameTimer timer;
    double slowestLoad = 0;
    Play(std::move(options), timer, [&](ScriptContext& game) {
        game.Follow("autoplay perfect\n wait 3");
        for (const char* climb : Climbs) {
            double load = 0;
            // Behind the cover the game also waits, so a short frame counts as a whole one.
            game.EveryFrame("load", [&] {
                // Covered frames of 5, 40 and 10 ms count as 16.7 + 40 + 16.7, about 73.3 ms.
                if (IsCovered())
                    load += std::max(timer.Latest().whole, FrameSeconds * 1000);
            });
            game.Follow(fmt::format("climb {}", climb));
            // Must come before the end of this pass, since the callback refers to the local sum.
            game.EveryFrame("load", {});
            slowestLoad = std::max(slowestLoad, load);
            game.Follow("wait 5\n event EXIT\n wait 2");
        }
        game.Follow("home\n until screen menuLobby 10\n wait 1");
        // These visits add nothing to the loading time; they matter for the memory peak, which
        // covers the process's whole life.
        for (const auto& [card, screen] : {std::pair{"Speed", "menuSpeedArea"},
                                           {"Match", "menuMatchArea"},
                                           {"Infinity", "menuInfinityArea"}})
            game.Follow(fmt::format(
                "tap {}\n until screen {} 10\n wait 1\n home\n until screen menuLobby 10", card,
                screen));
        game.Follow("tap Wardrobe\n until screen menuEquipment 10\n wait 1");
    });
    Report("Loading a climb, the slowest of five", slowestLoad, "ms", 200);
    Report("Peak memory after five modes and places, three maps and the wardrobe", PeakMemory(),
           "MiB", 115);
}

// Takes the worst of 20 taps, so a single late step is enough to put the figure over its budget of
// 0.
void BenchTap(Engine::ApplicationOptions options)
{
    constexpr int TapCount = 20;
    FrameTimer timer;
    // This leaves out only the timer's own drawing call; the callback below belongs to the Draw
    // phase of the frame loop.
    timer.SetDrawing(false);
    int longestWait = 0;
    Play(std::move(options), timer, [&](ScriptContext& game) {
        // The steps are read where the frame is drawn.
        static int drawnSteps = 0;
        // The callback is not removed here, and it can outlast this lambda because the counter it
        // writes is static. Without a player it records 0 steps.
        Engine::FrameLoop::Add(Engine::FramePhase::Draw,
                               [] { drawnSteps = PlayerState::Main ? Steps() : 0; });
        game.Follow("climb Speed 0 0\n autoplay perfect");
        for (int tap = 0; tap < TapCount; ++tap) {
            // Read before the tap is awaited, so that a step drawn in the very frame of the tap
            // still counts as new.
            const int before = drawnSteps;
            // Moves past the frame that ended the last round, whose touches could otherwise pass
            // for a new tap.
            game.RunFrame();
            game.RunUntil([] { return !Engine::Input::Touches().empty(); }, 10, "a tap");
            int frames = 0;
            // Each check that finds no new step adds one and yields false, so 0 means that the
            // first check already saw the step.
            game.RunUntil([&] { return drawnSteps > before || (++frames, false); }, 10, "a step");
            longestWait = std::max(longestWait, frames);
        }
    });
    Report("Frames between a tap and its step", longestWait, "", 0);
}

void BenchHeight(Engine::ApplicationOptions options)
{
    FrameTimer timer;
    Play(std::move(options), timer, [&](ScriptContext& game) {
        game.Follow("climb Infinity 0 0\n autoplay perfect");
        // Both burdens come from the same climb, so the lower step has to be measured first.
        const Burden early = BurdenFrom(500, game, timer);
        const Burden late = BurdenFrom(10'000, game, timer);
        ReportGrowth("Live objects", early.objects, late.objects);
        ReportGrowth("MiB of memory", early.memory, late.memory);
        ReportGrowth("A frame's processor ms", early.frame, late.frame);
    });
}

} // namespace DevTool
