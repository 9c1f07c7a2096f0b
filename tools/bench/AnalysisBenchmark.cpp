/*
 * Measures song analysis in two ways: its full cost for a minute of mp3, and the longest frame the
 * loop takes while an analysis is under way. Both run inside one application, which is made first
 * and outlives them.
 */
#include "engine/audio/analysis/SongAnalyzer.h"
#include "engine/scene/FrameLoop.h"
#include "tools/TemporaryFolder.h"
#include "tools/bench/Benchmarks.h"
#include "tools/bench/Figures.h"

#include <thread>
#include <utility>

namespace DevTool {
namespace {

double MillisecondsPerMinute()
{
    const TemporaryFolder folder;
    const std::filesystem::path mp3 = folder.Path() / "song.mp3";
    CopyAsMp3(ShippedSong().File(), mp3);
    // An analysis of 500 ms for a song of 150 s gives 500 * 60 / 150 = 200 ms a minute.
    return Milliseconds([&] { Engine::AnalyseSong(mp3); }) * 60 / ShippedSong().ExactLength();
}

double LongestFrame()
{
    constexpr int RestartFrame = 10;
    // The real clock: a virtual one waits for the analysis.
    Engine::Clock::MakeVirtual(0);
    auto* analyzer = Engine::SceneObject::Create("Analyzer")->Add<Engine::SongAnalyzer>();

    double longest = 0;
    // Frames 0 to 10 run in any case, so the restart happens even if the first analysis has
    // already ended.
    for (int frame = 0; frame <= RestartFrame || analyzer->IsAnalysing(); ++frame) {
        const auto runFrame = [&] {
            if (frame == 0 || frame == RestartFrame)
                analyzer->Analyse(ShippedSong());
            Engine::FrameLoop::RunFrame();
        };
        longest = std::max(longest, Milliseconds(runFrame));
        // The pause lies outside the timed call, so it gives the analysis time without lengthening
        // a frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return longest;
}

} // namespace

void BenchAnalysis(Engine::ApplicationOptions options)
{
    const Engine::Application application(std::move(options));
    Report("Analysing a minute of an mp3", MillisecondsPerMinute(), "ms", 200);
    Report("Longest frame during an analysis", LongestFrame(), "ms", 33);
}

} // namespace DevTool
