#include "engine/audio/analysis/SongAnalyzer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SoundFiles.h"

#include <numbers>

namespace Engine {
namespace {

/// One bar of four beats for each drum, in equal steps; "x" is a hit.
struct Groove {
    std::string_view name;
    std::string_view kick;
    std::string_view snare;
    std::string_view hat;
    float hatLevel = 0.08f;
    /// A triad and its root an octave down, changed at every bar.
    std::string_view chords = "";
    std::string_view bass = "";
};

constexpr Groove Metronome{"metronome", "", "xxxx", ""};
constexpr Groove Rock{"rock", "x...x...", ".x.x", "xxxxxxxx"};
constexpr Groove Funk{"funk", "x.....x.x.......", ".x.x", "xxxxxxxxxxxxxxxx"};
constexpr Groove Disco{"loud hats off the beat", "xxxx", "", ".x.x.x.x", 0.4f};
constexpr Groove Shuffle{"shuffle", "x.x.", ".x.x", "x.xx.xx.xx.x"};
/// Loud chords, bass and kicks come an eighth early, so that most stress is on the offbeats.
/// Chords and bass on the beats, so that the harmony moves through the whole of a song.
constexpr Groove Band{
    "band", "x...x...", ".x.x", "xxxxxxxx", 0.08f, "x...............", "x...x...x...x..."};
constexpr Groove Pushes{"pushes", "x.....x...x.....", "....x.......x...", "x.x.x.x.x.x.x.x.",
                        0.08f,    "......x.......x.", "x..x..x....x..x."};

struct Song {
    std::vector<float> samples;
    std::vector<float> beats;
};

/// The tempo changes evenly from `bpm` to `bpm * finalSpeed`, and sways by the share `rubato`
/// either way and back once in `RubatoSeconds`.
Song Perform(const Groove& groove, float bpm, int rate = 22'050, float finalSpeed = 1,
             float rubato = 0)
{
    constexpr float Seconds = 30;
    constexpr float LeadIn = 0.7f;
    constexpr float Turn = 2 * std::numbers::pi_v<float>;
    constexpr float RubatoSeconds = 15;
    const std::vector<float> noise = Testing::Noise(1, rate, 1);
    Song song{std::vector<float>((Seconds + 5) * rate)};

    const auto play = [&](std::string_view steps, float start, float barSeconds, auto sound) {
        for (std::size_t step = 0; step < steps.size(); ++step) {
            const int first = (start + barSeconds * step / steps.size()) * rate;
            for (int i = 0; steps[step] == 'x' && i < rate / 4; ++i)
                song.samples[first + i] += sound(static_cast<float>(i) / rate, i);
        }
    };
    constexpr std::array<std::array<float, 3>, 4> Triads{
        {{165, 196, 247}, {220, 262, 330}, {147, 175, 220}, {196, 247, 294}}};
    for (float start = LeadIn; start < Seconds;) {
        const float sway = 1 + rubato * std::sin(Turn * start / RubatoSeconds);
        const float bar = 240 / (bpm * sway * std::lerp(1.0f, finalSpeed, start / Seconds));
        const auto& triad = Triads[song.beats.size() / 4 % Triads.size()];
        play(groove.chords, start, bar, [&](float t, int) {
            float sum = 0;
            for (const float pitch : triad)
                sum += 0.1f * std::exp(-3 * t) * std::sin(Turn * pitch * t);
            return sum;
        });
        play(groove.bass, start, bar, [&](float t, int) {
            return 0.3f * std::exp(-4 * t) * std::sin(Turn * triad[0] / 2 * t);
        });
        play(groove.kick, start, bar, [&](float t, int) {
            return 0.5f * std::exp(-25 * t) * std::sin(Turn * (55 * t + 1 - std::exp(-90 * t)));
        });
        play(groove.snare, start, bar, [&](float t, int i) {
            return 0.2f * std::exp(-30 * t) * (noise[i] + std::sin(Turn * 190 * t));
        });
        play(groove.hat, start, bar, [&](float t, int i) {
            return groove.hatLevel / 2 * std::exp(-80 * t) * (noise[i + 1] - noise[i]);
        });
        for (int beat = 0; beat < 4; ++beat)
            song.beats.push_back(start + bar * beat / 4);
        start += bar;
    }
    return song;
}

/// The second song played on from where the first would start its next bar.
Song Joined(const Song& first, const Song& second, int rate = 22'050)
{
    const float end = 2 * first.beats.back() - first.beats.end()[-2];
    const float shift = end - second.beats.front();
    Song joined{first.samples, first.beats};
    joined.samples.resize((end + 5) * rate + second.samples.size());
    for (std::size_t i = second.beats.front() * rate; i < second.samples.size(); ++i)
        joined.samples[i + std::lround(shift * rate)] += second.samples[i];
    for (const float beat : second.beats)
        joined.beats.push_back(beat + shift);
    return joined;
}

/// 1 when every true beat is found within the tolerance, and nothing else is.
float Agreement(const SongAnalysis& analysis, const Song& song, float tolerance)
{
    const auto hits = std::ranges::count_if(song.beats, [&](float time) {
        return std::ranges::any_of(
            analysis.beats, [&](Beat beat) { return std::abs(beat.time - time) < tolerance; });
    });
    return 2.0f * hits / (analysis.beats.size() + song.beats.size());
}

class SongAnalysisTest : public Testing::EngineTest {
protected:
    SongAnalysis Analyse(std::span<const float> samples, int rate = 22'050)
    {
        Testing::WriteSound(folder / "song.wav", samples, rate);
        return AnalyseSong(folder / "song.wav");
    }
};

TEST_F(SongAnalysisTest, FindsTheBeatAndNotItsHalfDoubleOrOffbeat)
{
    for (const Groove& groove : {Metronome, Rock, Funk, Disco, Shuffle}) {
        for (const float bpm : {70.0f, 88.0f, 117.0f, 145.0f, 190.0f}) {
            SCOPED_TRACE(fmt::format("{} at {}", groove.name, bpm));
            const Song song = Perform(groove, bpm);
            const SongAnalysis analysis = Analyse(song.samples);
            EXPECT_GT(Agreement(analysis, song, 0.008f), 0.95f);
            EXPECT_THAT(analysis.beats,
                        testing::Each(testing::Field(&Beat::bpm, testing::FloatNear(bpm, 0.2f))));
        }
    }
}

TEST_F(SongAnalysisTest, FollowsADriftingTempoASyncopationAndABreak)
{
    const Song hurrying = Perform(Rock, 110, 22'050, 1.1f);
    EXPECT_GT(Agreement(Analyse(hurrying.samples), hurrying, 0.02f), 0.95f);
    // A player who hurries and holds back by a tenth, as a pianist might.
    const Song swaying = Perform(Funk, 96, 22'050, 1, 0.1f);
    EXPECT_GT(Agreement(Analyse(swaying.samples), swaying, 0.03f), 0.95f);

    // Where the chords change tells the beat, though the stress falls between.
    for (const float bpm : {118.0f, 140.0f}) {
        const Song pushed = Perform(Pushes, bpm);
        EXPECT_GT(Agreement(Analyse(pushed.samples), pushed, 0.03f), 0.95f) << bpm;
    }

    Song broken = Perform(Rock, 123);
    std::ranges::fill(std::span(broken.samples).subspan(12 * 22'050, 4 * 22'050), 0.0f);
    EXPECT_GT(Agreement(Analyse(broken.samples), broken, 0.03f), 0.95f);
}

TEST_F(SongAnalysisTest, EachSectionKeepsToTheBeatWhereTheStressMovesBetween)
{
    // Half of the song pushes, so that stress alone would carry the beats onto its offbeats
    // there; where the chords change brings them back, though the section that holds the change
    // of style may be lost.
    for (const auto& [first, second] : {std::pair(Band, Pushes), {Pushes, Band}}) {
        const Song song = Joined(Perform(first, 124), Perform(second, 124));
        EXPECT_GT(Agreement(Analyse(song.samples), song, 0.03f), 0.85f)
            << first.name << " then " << second.name;
    }
}

TEST_F(SongAnalysisTest, AnMp3OfAnyRateGivesTheSameBeats)
{
    for (const auto [rate, channels] : {std::pair(8'000, 1), {48'000, 2}}) {
        const Song song = Perform(Rock, 128, rate);
        Testing::WriteSound(folder / "song.mp3", song.samples, rate, channels);
        EXPECT_GT(Agreement(AnalyseSong(folder / "song.mp3"), song, 0.01f), 0.95f) << rate;
    }
}

TEST_F(SongAnalysisTest, OnsetsCanBeTappedAndAboutASixthAreAccents)
{
    const Song song = Perform(Funk, 100);
    const std::vector<Onset> onsets = Analyse(song.samples).onsets;
    ASSERT_GT(onsets.size(), song.beats.size() * 2 / 3);

    constexpr float Sixteenth = 0.15f;
    for (std::size_t i = 1; i < onsets.size(); ++i) {
        EXPECT_GE(onsets[i].time - onsets[i - 1].time, 2 * Sixteenth);
        EXPECT_NEAR(std::remainder(onsets[i].time - song.beats[0], Sixteenth), 0, 0.01f);
        EXPECT_LT(onsets[i].strength, 3);
    }
    const float accents = std::ranges::count_if(onsets, [](Onset o) { return o.strength > 2; });
    EXPECT_NEAR(accents / onsets.size(), 0.175f, 0.05f);
}

TEST_F(SongAnalysisTest, SoundWithoutRhythmIsHarmless)
{
    EXPECT_TRUE(Analyse(std::vector<float>(5 * 22'050)).beats.empty());
    for (const float seconds : {0.0f, 0.001f, 0.02f, 0.3f, 2.0f, 20.0f}) {
        for (const auto& samples :
             {Testing::Noise(seconds, 22'050), Testing::Tone(seconds, 22'050)})
            EXPECT_TRUE(std::ranges::is_sorted(Analyse(samples).onsets, {}, &Onset::time));
    }
}

TEST_F(SongAnalysisTest, AnalyzerReportsOnceInALaterFrameAndOnlyForTheLastSong)
{
    Testing::WriteSound(folder / "first.wav", Perform(Rock, 100).samples, 22'050);
    Testing::WriteSound(folder / "second.wav", Perform(Rock, 120).samples, 22'050);
    auto* analyzer = SceneObject::Create("Analyzer")->Add<SongAnalyzer>();
    int reports = 0;
    analyzer->OnAnalysed.Add(analyzer, [&] { ++reports; });

    const auto abandoned = analyzer->Analyse(AudioClip(folder / "first.wav", 35));
    const auto analysis = analyzer->Analyse(AudioClip(folder / "second.wav", 35));
    EXPECT_EQ(reports, 0);
    RunFrames(5);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(abandoned->beats.empty());
    EXPECT_FLOAT_EQ(analysis->beats.at(0).bpm, 120);

    analyzer->Analyse(AudioClip(folder / "gone.wav", 35));
    RunFrames(5);
    EXPECT_EQ(reports, 2);

    analyzer->Analyse(AudioClip(folder / "first.wav", 35));
    analyzer->Owner().Destroy();
    RunFrames(5);
    EXPECT_EQ(reports, 2);
}

} // namespace
} // namespace Engine
