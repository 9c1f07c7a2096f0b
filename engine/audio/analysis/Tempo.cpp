#include "engine/audio/analysis/Tempo.h"

namespace Engine::Analysis {
namespace {

constexpr float StepsPerMinute = 60 * StepsPerSecond;

constexpr float SlowestBpm = 66;
constexpr float FastestBpm = 206;
constexpr float BpmResolution = 0.1f;
constexpr float SlowSwingRarity = 0.8f;
constexpr int BeatsCompared = 16;

/// Below this, half time is too slow to be meant.
constexpr float SlowestDoubleBpm = 2 * SlowestBpm;
/// Here a tempo and its half are equally common.
constexpr float UndecidedBpm = 168;
/// An evenness that leaves no reason to count only every other beat.
constexpr float AllBeatsAlike = 0.85f;

Series SelfLikeness(const Pulse& pulse)
{
    const int lagCount = BeatsCompared * StepsPerMinute / SlowestBpm + 2;
    Series likeness = Autocorrelation(pulse.stress, lagCount);
    const Series events = Autocorrelation(pulse.events, lagCount);
    std::ranges::transform(likeness, events, likeness.begin(), std::plus());
    return likeness;
}

float InHalves(const Series& likeness, float period)
{
    return Interpolate(likeness, period / 2);
}

float InThirds(const Series& likeness, float period)
{
    return (Interpolate(likeness, period / 3) + Interpolate(likeness, 2 * period / 3)) / 2;
}

/// How well the song repeats after the beats and bars of a period, and divides it. A period of
/// one and a half beats repeats too, but its bars do not.
float MetreScore(const Series& likeness, float period)
{
    const auto at = [&](float beats) { return Interpolate(likeness, beats * period); };
    const float inTwos = at(2) + at(4) + at(8) + at(16);
    const float inThrees = at(2) + at(3) + at(6) + at(12);
    const float division = std::max(InHalves(likeness, period), InThirds(likeness, period));
    constexpr float ThreesRarity = 0.9f;
    return at(1) + std::max(inTwos, ThreesRarity * inThrees) + division / 2;
}

/// The values at the same share of the way from each beat to the next.
Series AtPhase(const Series& values, std::span<const float> beats, float phase)
{
    Series samples;
    for (std::size_t i = 1; i < beats.size(); ++i)
        samples.push_back(PeakNear(values, std::lerp(beats[i - 1], beats[i], phase), 1));
    return samples;
}

/// 1 when odd and even beats are equally strong, 0 when only every other one sounds.
float Evenness(const Series& onBeats)
{
    constexpr std::size_t Stretch = 16;
    float weaker = 0;
    float stronger = 1e-9f;
    for (std::size_t start = 0; start + Stretch <= onBeats.size(); start += Stretch) {
        std::array<float, 2> sums{};
        for (std::size_t i = 0; i < Stretch; ++i)
            sums[i % 2] += onBeats[start + i];
        weaker += std::ranges::min(sums);
        stronger += std::ranges::max(sums);
    }
    return weaker / stronger;
}

/// For each number of beats, how much the sound of a beat resembles the one that many later.
Series PatternLikeness(const Pulse& pulse, std::span<const float> beats)
{
    constexpr int LagCount = 9;
    Series likeness(LagCount);
    for (const Series& peaks : pulse.registers) {
        const Series own = Autocorrelation(AtPhase(peaks, beats, 0), LagCount);
        for (int lag = 0; lag < LagCount; ++lag)
            likeness[lag] += own[lag] / static_cast<float>(RegisterCount);
    }
    return likeness;
}

} // namespace

float EstimatePeriod(const Pulse& pulse)
{
    const Series likeness = SelfLikeness(pulse);
    float bestPeriod = StepsPerMinute / 120;
    float bestScore = 0;
    for (float bpm = SlowestBpm; bpm < FastestBpm; bpm += BpmResolution) {
        const float period = StepsPerMinute / bpm;
        // A slow tempo is stood for by its double, unless it swings and so has no half beats.
        const bool isSlow = 2 * bpm < FastestBpm;
        if (isSlow && InHalves(likeness, period) >= InThirds(likeness, period))
            continue;
        const float score = MetreScore(likeness, period) * (isSlow ? SlowSwingRarity : 1);
        if (score > bestScore) {
            bestScore = score;
            bestPeriod = period;
        }
    }
    return bestPeriod;
}

bool Swings(const Pulse& pulse, float period)
{
    const Series likeness = Autocorrelation(pulse.events, period + 2);
    return InThirds(likeness, period) > InHalves(likeness, period);
}

bool IsDoubleTime(const Pulse& pulse, std::span<const float> beatSteps, float period)
{
    const float bpm = StepsPerMinute / period;
    const float evenStress = Evenness(AtPhase(pulse.stress, beatSteps, 0));
    if (bpm < SlowestDoubleBpm || evenStress > AllBeatsAlike)
        return false;

    const Series onBeats = AtPhase(pulse.events, beatSteps, 0);
    const auto activity = [&](float phase) {
        return Mean(AtPhase(pulse.events, beatSteps, phase)) / (Mean(onBeats) + 1e-9f);
    };
    const float halves = std::min(0.4f, std::max(activity(0.5f), activity(2 / 3.0f)));
    const float quarters = std::min(0.3f, (activity(0.25f) + activity(0.75f)) / 2);
    const float evenness = (Evenness(onBeats) + evenStress) / 2;
    const Series pattern = PatternLikeness(pulse, beatSteps);

    // True beats are divided further, may swing, all carry weight, and make a bar of four.
    // Half beats are seldom divided, alternate strong and weak, and need eight to make a bar.
    const float swing = Swings(pulse, period) ? 1 : 0;
    const float longBars = pattern[8] - pattern[4];
    const float evidence = 8 * halves + 3 * quarters + swing + 6 * evenness - 4 * longBars;
    constexpr float EvidenceNeeded = 6.15f;
    return evidence < EvidenceNeeded + std::log2(bpm / UndecidedBpm);
}

} // namespace Engine::Analysis
