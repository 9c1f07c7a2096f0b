// Songs played through the whole game, where a script alone will not do: at several frame rates,
// and from files that the test makes.

#include "game/model/areas/AreaRhythm.h"
#include "tests/support/SoundFiles.h"
#include "tools/TemporaryFolder.h"
#include "tools/script/ScriptRunner.h"

#include <fstream>

#include <gmock/gmock.h>

namespace {

// Goes in front of a climb. Each command ends with its own line break, so the next part of a
// script can follow directly.
constexpr const char* SkipTips = "until screen menuLobby\n"
                                 "set UserData._flagEntity [[tipRhythm1, 1], [tipRhythm2, 1]]\n";
// The lower bound on Perfect matters: without it, a chart with no notes would pass the two checks
// for zero.
constexpr const char* ExpectFlawless = "until GameState._stageIsClear == true\n"
                                       "expect PlayerState.Main._judgePerfect > 30\n"
                                       "expect PlayerState.Main._judgeGood == 0\n"
                                       "expect PlayerState.Main._judgeMiss == 0\n";

class SongPlayTest : public testing::Test {
protected:
    void Play(const std::string& script, int framesPerSecond = 60) const
    {
        const std::filesystem::path file = folder.Path() / "test.play";
        // The temporary stream is closed at the end of this statement, so the whole script is on
        // disk before it is run.
        std::ofstream(file) << script;
        DevTool::RunScript(
            {file}, {.display = Engine::DisplayMode::None, .framesPerSecond = framesPerSecond});
    }

    /// A drum on every beat at 120 a minute, up to the very end.
    std::string WriteDrums(const std::string& name, float seconds, int rate, int channels = 1) const
    {
        std::vector<float> samples = Testing::Noise(seconds, rate);
        // Noise that dies away within each half second: after 0.1 s it is down to exp(-4), about 2
        // %. The added 0.1 puts the hits at 0.4 s, 0.9 s and so on, so the file does not open on a
        // beat.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] *= std::exp(
                -40 * std::fmod(static_cast<float>(i) / static_cast<float>(rate) + 0.1f, 0.5f));
        Testing::WriteSound(folder.Path() / name, samples, rate, channels);
        return folder.Path() / name;
    }

    const DevTool::TemporaryFolder folder;
};

class FrameRateTest : public SongPlayTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(SongPlay, FrameRateTest, testing::Values(30, 60, 144));

TEST_P(FrameRateTest, APerfectPlayerGetsOnlyPerfectsAlsoAcrossAPause)
{
    // The pause falls in the middle of the song. If song and notes came out of it apart, the later
    // taps would no longer all be Perfect.
    Play(fmt::format(
             "{}climb Rhythm 1 3\nautoplay perfect\nwait 20.1\nkey Escape\nwait 3\ntap Resume\n{}",
             SkipTips, ExpectFlawless),
         GetParam());
}

/// Every chart of every song, played without a fault, earns nothing but Perfect: its notes lie
/// where the judging expects them, none too close to tell apart, and the longest song ends in time.
class EveryChartTest : public SongPlayTest, public testing::WithParamInterface<int> {};
// The parameters are fixed before any game runs, so the number cannot come from the song list. The
// test compares the two and fails when a song is added or removed.
constexpr int CatalogueSongs = 20;
INSTANTIATE_TEST_SUITE_P(SongPlay, EveryChartTest, testing::Range(0, CatalogueSongs));

TEST_P(EveryChartTest, APerfectPlayerGetsOnlyPerfectsOnEveryChartOfTheSong)
{
    using OrbPackage::Climbing::Area;
    const auto scenario = [&](DevTool::ScriptContext& game) {
        // Once is enough, since all the charts of the song are played in the same game.
        game.Follow(SkipTips);
        ASSERT_EQ(std::ssize(Area::rhythmList), CatalogueSongs);
        const auto& song = *Area::rhythmList[GetParam()];
        for (std::size_t stage = 0; stage < song._rhythmStage.size(); ++stage) {
            SCOPED_TRACE(fmt::format("{} stage {}", song.id, stage));
            // Rests are in the chart but are never judged. Comparing with the exact count also
            // catches a note that is passed over without a judgement.
            const auto notes = std::ranges::count_if(song._rhythmStage[stage].ParseNoteString(),
                                                     &OrbPackage::Climbing::HolderProperty::IsNote);
            // The closing "home" leaves the results, so that the next round can start a climb.
            game.Follow(fmt::format("climb Rhythm {} {}\nautoplay perfect\n"
                                    "until GameState._stageIsClear == true 200\n"
                                    "expect PlayerState.Main._judgePerfect == {}\n"
                                    "expect PlayerState.Main._judgeGood == 0\n"
                                    "expect PlayerState.Main._judgeMiss == 0\nhome\n",
                                    GetParam(), stage, notes));
        }
    };
    DevTool::RunScenario({}, {.display = Engine::DisplayMode::None}, scenario);
}

TEST_F(SongPlayTest, ADeviceSongWithAnAwkwardNamePlaysToItsResults)
{
    // The quotes in the script keep the name together despite its spaces. It enters as an argument
    // of the format, so its own characters are not read as formatting.
    const std::string song = WriteDrums("my #1 노래 100%.mp3", 31, 8000);
    Play(fmt::format(
        "{}climb MyMusic \"{}\"\nautoplay perfect\n{}until screen menuResultMyMusic 10\n", SkipTips,
        song, ExpectFlawless));
}

TEST_F(SongPlayTest, ATruncatedDeviceSongPlaysAsFarAsItDecodes)
{
    const std::string song = WriteDrums("cut.mp3", 70, 22050, 2);
    // Half of 70 s leaves about 35 s, which is still long enough to be played. The limit of 36
    // below shows that the song ends with the sound that decodes and not at the full length.
    std::filesystem::resize_file(song, std::filesystem::file_size(song) / 2);
    Play(fmt::format("{}climb MyMusic {}\nautoplay perfect\n{}"
                     "expect GameControlRhythm.SongTime < 36\n",
                     SkipTips, song, ExpectFlawless));
}

TEST_F(SongPlayTest, AnUntappedDeviceSongEndsAlthoughItsLastWindowOutlastsIt)
{
    // The last drum falls at 30.9 s and the file ends at 31.02 s, yet the song time has to pass
    // 31.05, so the clock must run on beyond the sound. Power above zero shows that the climb
    // ended with the song and not through exhaustion from the misses.
    Play(fmt::format(
        "{}climb MyMusic {}\nuntil GameState._stageIsClear == true 35\n"
        "expect GameControlRhythm.SongTime > 31.05\nexpect PlayerState.Main._power > 0\n",
        SkipTips, WriteDrums("song.wav", 31.02f, 48000, 2)));
}

} // namespace
