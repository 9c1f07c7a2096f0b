// The library's search of the device for folders of music.

#include "engine/render/Display.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/screens/lobby/music/FolderScan.h"
#include "tools/TemporaryFolder.h"
#include "tools/bench/Benchmarks.h"
#include "tools/bench/Figures.h"
#include "tools/bench/FrameTimer.h"
#include "tools/script/ScriptRunner.h"

#include <fstream>
#include <utility>

namespace DevTool {
namespace {

using OrbPackage::MenuManager;
using OrbPackage::Climbing::FolderScan;

constexpr int Artists = 20;
constexpr int AlbumsEach = 5;
constexpr int FilesEach = 20;
constexpr float PatienceSeconds = 120;

/// 2,000 files in 100 albums, of which every other holds music and the rest holds other files.
void FillMusicFolder(const std::filesystem::path& music)
{
    for (int artist = 0; artist < Artists; ++artist)
        for (int album = 0; album < AlbumsEach; ++album) {
            const auto folder =
                music / fmt::format("Artist {}", artist) / fmt::format("Album {}", album);
            std::filesystem::create_directories(folder);
            const char* extension = album % 2 == 0 ? "mp3" : "txt";
            for (int track = 0; track < FilesEach; ++track)
                std::ofstream(folder / fmt::format("Track {:02}.{}", track, extension)) << "x";
        }
}

double ScanMilliseconds(const std::filesystem::path& root)
{
    FolderScan scan;
    return Milliseconds([&] {
        scan.Start({root}, ".mp3");
        scan.Join();
    });
}

double StopMilliseconds(const std::filesystem::path& root)
{
    FolderScan scan;
    scan.Start({root}, ".mp3");
    return Milliseconds([&] { scan.Stop(); });
}

struct ScanFrames {
    double longestCovered = 0;
    /// Ends the scan and opens the file dialog on 50 quick links and 20 files.
    double last = 0;
};

/// The frames that show the cover of a scan that the library's Add started, and the one that ends
/// it.
ScanFrames FramesOfAScan(Engine::ApplicationOptions options)
{
    options.display = Engine::DisplayMode::Offscreen;
    FrameTimer timer;
    ScanFrames frames;
    RunScenario({.runFrame = [&] { timer.RunFrame(); }}, options, [&](ScriptContext& game) {
        game.Follow("until screen menuLobby\n wait 0.6\n tap menuLobby/MyMusic\n"
                    "until screen menuMyMusic 3\n wait 0.8\n tap Add");
        const auto isScanning = [] {
            return MenuManager::Instance()->FindMenuFromActived("menuCollectMusicCover");
        };
        timer.ForgetKept();
        const auto hasEnded = [&] {
            if (!isScanning())
                return true;
            timer.KeepLatest();
            return false;
        };
        game.RunUntil(hasEnded, PatienceSeconds, "the end of the scan");
        frames.last = timer.Latest().whole;
    });
    // A scan may end within the frames of the tap itself.
    if (timer.KeptCount() > 0)
        frames.longestCovered = timer.Percentile(&FrameTimer::Frame::whole, 1);
    return frames;
}

} // namespace

void BenchMusicScan(Engine::ApplicationOptions options)
{
    const TemporaryFolder home;
    FillMusicFolder(home.Path() / "Music");
    setenv("HOME", home.Path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home.Path() / ".config").c_str(), 1);
    Report("Scanning 2,000 files for folders of music", ScanMilliseconds(home.Path()), "ms", 2000);
    Report("Leaving a scan half-way", StopMilliseconds(home.Path()), "ms", 33);
    const ScanFrames frames = FramesOfAScan(std::move(options));
    Report("Longest frame during a scan", frames.longestCovered, "ms", 33);
    Report("Frame that ends a scan and opens the file dialog", frames.last, "ms", 33);
}

} // namespace DevTool
