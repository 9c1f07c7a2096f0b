// The shipped songs as a listener hears them side by side: equally loud, never clipped, and at the
// tempo that their charts are written to.

#include "engine/audio/SoundReader.h"
#include "engine/audio/analysis/SongAnalysis.h"
#include "game/model/areas/AreaRhythm.h"
#include "tests/support/ModelTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace OrbPackage::Climbing {
namespace {

/// One biquad section, direct form I.
struct Biquad {
    // Scaled so that a0 is 1, which is why it is not stored. The feedback terms a1 and a2 are
    // subtracted.
    double b0, b1, b2, a1, a2;
    // The last two inputs and outputs. They belong to one signal, so a section must not be shared
    // between channels.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x)
    {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value moves first; the other way round, both would end up equal to the newest.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

/// The two filters that weight a channel as the ear weighs loudness, at any sample rate.
std::array<Biquad, 2> LoudnessWeighting(double rate)
{
    // The tangent makes up for the frequency warping of the bilinear transform, so the corner
    // stays near 1682 Hz at any rate. At 48000 Hz it is about 0.11.
    const double shelfK = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    // From decibels to a factor: about 4 dB is 1.58.
    const double gain = std::pow(10.0, 3.999843853973347 / 20);
    const double boost = std::pow(gain, 0.4996667741545416);
    const double shelfQ = 0.7071752369554196;
    const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
    const Biquad shelf{(gain + boost * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
                       2 * (shelfK * shelfK - gain) / shelfA0,
                       (gain - boost * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
                       2 * (shelfK * shelfK - 1) / shelfA0,
                       (1 - shelfK / shelfQ + shelfK * shelfK) / shelfA0};
    const double passK = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    const double passQ = 0.5003270373238773;
    const double passA0 = 1 + passK / passQ + passK * passK;
    // The numerator sums to zero, so a constant offset in the recording adds no loudness.
    const Biquad highPass{1, -2, 1, 2 * (passK * passK - 1) / passA0,
                          (1 - passK / passQ + passK * passK) / passA0};
    return {shelf, highPass};
}

struct Master {
    double loudness = 0; ///< Integrated, in LUFS: 400 ms blocks gated at -70 LUFS and at -10 LU.
    float peak = 0;
    std::int64_t clipped = 0; ///< Samples at full scale of a 16-bit file.
};

// Goes through the file once. Peak and clipping are taken from the raw samples, loudness from the
// weighted ones, whose power is gathered per 100 ms and only afterwards joined into blocks and
// gated.
Master Measure(const std::filesystem::path& file)
{
    // The highest positive 16-bit value as a float. The lowest, -1, is caught too because
    // magnitudes are compared.
    constexpr float FullScale = 32767.0f / 32768;
    Engine::SoundReader reader(file);
    const auto [rate, channels] = reader.Format();
    std::vector<std::array<Biquad, 2>> weighting(channels, LoudnessWeighting(rate));
    // Frames, not samples: 4410 at 44100 Hz, whatever the number of channels.
    const auto step = static_cast<std::size_t>(rate / 10);
    std::vector<double> quarterPowers; ///< Summed over the channels, per 100 ms.
    double power = 0;
    std::size_t frame = 0;
    Master master;
    std::vector<float> buffer(Engine::SoundReader::BlockSamples);
    for (auto block = reader.Read(buffer); !block.empty(); block = reader.Read(buffer))
        for (std::size_t i = 0; i < block.size(); ++i) {
            const float sample = block[i];
            master.peak = std::max(master.peak, std::abs(sample));
            master.clipped += std::abs(sample) >= FullScale;
            // The samples are interleaved, so the index gives the channel only if each block read
            // begins with the first one.
            auto& [shelf, highPass] = weighting[i % channels];
            const double weighted = highPass(shelf(sample));
            power += weighted * weighted;
            // The frame is counted at its last channel only, since && skips the increment for the
            // others. A rest shorter than 100 ms at the end of the file is left out.
            if (i % channels == static_cast<std::size_t>(channels) - 1 && ++frame == step) {
                quarterPowers.push_back(power / static_cast<double>(step));
                power = 0;
                frame = 0;
            }
        }
    std::vector<double> blocks;
    // Blocks of 400 ms start every 100 ms, so ten powers give seven blocks. Starting at 3 avoids
    // subtracting from an unsigned size, and fewer than four powers give no block.
    for (std::size_t i = 3; i < quarterPowers.size(); ++i)
        blocks.push_back((quarterPowers[i - 3] + quarterPowers[i - 2] + quarterPowers[i - 1] +
                          quarterPowers[i]) /
                         4);
    // Zero power becomes minus infinity, which passes no gate, so digital silence drops out.
    const auto lufs = [](double z) { return -0.691 + 10 * std::log10(z); };
    const auto meanAbove = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double z : blocks)
            if (lufs(z) > gate) {
                sum += z;
                ++count;
            }
        // Avoids dividing zero by zero when no block passes the gate.
        return count == 0 ? 0.0 : sum / count;
    };
    // Read from the inside out: the mean above -70 sets the second gate 10 below its own level, so
    // a first result of -14 keeps only blocks above -24. Averages are taken of powers, not of
    // decibels.
    master.loudness = lufs(meanAbove(lufs(meanAbove(-70)) - 10));
    return master;
}

class SongMasterTest : public Testing::ModelTest {};

TEST_F(SongMasterTest, EverySongIsAsLoudAsTheOthersUnclippedAndAtItsChartsTempo)
{
    constexpr double LoudnessSpread = 1;
    // A share of the chart's tempo: at 120, from 117.6 to 122.4 passes.
    constexpr float TempoError = 0.02f;
    ASSERT_EQ(Area::rhythmList.size(), 20u);
    std::vector<double> loudness;
    for (const AreaRhythm* song : Area::rhythmList) {
        SCOPED_TRACE(song->id);
        // The first chart stands for the song in the measurements; the loop at the end holds the
        // other charts to its tempo.
        const RhythmStage& chart = song->_rhythmStage.at(0);
        ASSERT_TRUE(chart._musicClip);
        const std::filesystem::path& file = chart._musicClip->File();
        const Master master = Measure(file);
        EXPECT_EQ(master.clipped, 0) << "peak " << master.peak;
        loudness.push_back(master.loudness);

        const std::vector<Engine::Beat> beats = Engine::AnalyseSong(file).beats;
        // Must stop the test here, as front() of an empty vector is undefined.
        ASSERT_FALSE(beats.empty());
        EXPECT_NEAR(beats.front().bpm / chart._bpm, 1, TempoError) << beats.front().bpm;
        for (const RhythmStage& other : song->_rhythmStage)
            EXPECT_EQ(other._bpm, chart._bpm);
    }
    // Needs at least one value, which the check of the list's size above ensures.
    const auto [quietest, loudest] = std::ranges::minmax(loudness);
    EXPECT_LE(loudest - quietest, LoudnessSpread) << testing::PrintToString(loudness);
}

} // namespace
} // namespace OrbPackage::Climbing
