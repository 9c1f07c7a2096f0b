#include "engine/audio/SoundReader.h"
#include "engine/audio/analysis/SongAnalyzer.h"
#include "engine/content/Content.h"
#include "engine/scene/FrameLoop.h"
#include "tools/TemporaryFolder.h"
#include "tools/bench/Benchmarks.h"
#include "tools/bench/Figures.h"

#include <sndfile.h>

#include <thread>

namespace DevTool {
namespace {

const Engine::AudioClip& Song()
{
    const auto* song = Engine::Content::Find<Engine::AudioClip>("Music/song01");
    if (!song)
        throw std::runtime_error("The content has no Music/song01 to analyse.");
    return *song;
}

/// Players' songs are mp3 files, and the game holds none.
void CopyAsMp3(const std::filesystem::path& from, const std::filesystem::path& to)
{
    Engine::SoundReader reader(from);
    SF_INFO format{.samplerate = reader.Format().framesPerSecond,
                   .channels = reader.Format().channels,
                   .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> mp3(sf_open(to.c_str(), SFM_WRITE, &format),
                                                            &sf_close);
    if (!mp3)
        throw Engine::SoundError(to, sf_strerror(nullptr));
    std::vector<float> buffer(Engine::SoundReader::BlockSamples);
    for (auto block = reader.Read(buffer); !block.empty(); block = reader.Read(buffer))
        sf_write_float(mp3.get(), block.data(), block.size());
}

double MillisecondsPerMinute()
{
    const TemporaryFolder folder;
    const std::filesystem::path mp3 = folder.Path() / "song.mp3";
    CopyAsMp3(Song().File(), mp3);
    return Milliseconds([&] { Engine::AnalyseSong(mp3); }) * 60 / Song().ExactLength();
}

double LongestFrame()
{
    constexpr int RestartFrame = 10;
    // The real clock: a virtual one waits for the analysis.
    Engine::Clock::MakeVirtual(0);
    auto* analyzer = Engine::SceneObject::Create("Analyzer")->Add<Engine::SongAnalyzer>();

    double longest = 0;
    for (int frame = 0; frame <= RestartFrame || analyzer->IsAnalysing(); ++frame) {
        const auto runFrame = [&] {
            if (frame == 0 || frame == RestartFrame)
                analyzer->Analyse(Song());
            Engine::FrameLoop::RunFrame();
        };
        longest = std::max(longest, Milliseconds(runFrame));
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return longest;
}

} // namespace

void BenchAnalysis(Engine::ApplicationOptions options)
{
    const Engine::Application application(options);
    Report("Analysing a minute of an mp3", MillisecondsPerMinute(), "ms", 200);
    Report("Longest frame during an analysis", LongestFrame(), "ms", 33);
}

} // namespace DevTool
