#include "engine/audio/analysis/OnsetPicker.h"

#include <numeric>

namespace Engine::Analysis {
namespace {

constexpr float ShortestGapSeconds = 0.2f;
/// How far an onset may be put off to keep its distance from the one before.
constexpr float MaxDelaySeconds = 0.015f;
/// Attacks this near to a place in the metre are played on it.
constexpr float MetreToleranceSeconds = 0.035f;
constexpr float AccentShare = 0.18f;

struct Candidate {
    float time;
    float stress;
    /// The stress against that of the beats around, less for a weak place in the metre.
    float merit;
};

float AttackTime(const SongFeatures& features, int step)
{
    constexpr int ReachTicks = 20;
    const auto near = Around(features.attacks, step * TicksPerStep, ReachTicks);
    if (near.empty() || std::ranges::max(near) <= 0)
        return step / StepsPerSecond;
    return (&*std::ranges::max_element(near) - features.attacks.data()) / TicksPerSecond;
}

/// Places an attack in the beat from `start` to `end`, and weighs its merit by that place.
Candidate InMetre(Candidate candidate, float start, float end)
{
    struct Place {
        float phase;
        float weight;
    };
    constexpr std::array<Place, 4> Places{{{0, 1}, {1, 1}, {0.5f, 0.4f}, {2 / 3.0f, 0.4f}}};
    constexpr float WeightElsewhere = 0.25f;

    for (const auto [phase, weight] : Places) {
        const float time = std::lerp(start, end, phase);
        if (std::abs(candidate.time - time) < MetreToleranceSeconds) {
            // The beats are timed by many attacks, and are steadier than this one.
            const float delay = std::clamp(time - candidate.time, -0.008f, 0.008f);
            return {candidate.time + delay, candidate.stress, candidate.merit * weight};
        }
    }
    return {candidate.time, candidate.stress, candidate.merit * WeightElsewhere};
}

std::vector<Candidate> FindCandidates(const SongFeatures& features, const Pulse& pulse,
                                      std::span<const Beat> beats)
{
    constexpr float AudibleStress = 0.4f;
    constexpr float LeastMerit = 0.36f;
    constexpr int PeakRadius = 4;
    constexpr int BeatsAround = 8;

    Series beatStress;
    for (const Beat& beat : beats)
        beatStress.push_back(PeakNear(pulse.stress, beat.time * StepsPerSecond, 3));
    const Series usualStress = MovingMean(beatStress, BeatsAround);

    std::vector<Candidate> candidates;
    for (int step = 0; step < features.StepCount(); ++step) {
        const float stress = pulse.stress[step];
        if (stress < AudibleStress || stress < PeakNear(pulse.stress, step, PeakRadius))
            continue;
        const float time = AttackTime(features, step);
        const auto next = std::ranges::upper_bound(beats, time, {}, &Beat::time);
        const int end = std::clamp<int>(next - beats.begin(), 1, std::ssize(beats) - 1);
        const float merit = stress / std::max(usualStress[end], 2 * AudibleStress);
        const Candidate placed =
            InMetre({time, stress, merit}, beats[end - 1].time, beats[end].time);
        if (placed.merit > LeastMerit)
            candidates.push_back(placed);
    }
    return candidates;
}

/// Keeps the better of any two that are too close. Returns them in time order.
std::vector<Onset> Thinned(std::vector<Candidate> candidates, float gap)
{
    std::ranges::stable_sort(candidates, std::greater(), &Candidate::merit);
    const float clearance = gap - MaxDelaySeconds;
    std::map<float, float> stressByTime;
    for (const Candidate& candidate : candidates) {
        const auto near = stressByTime.upper_bound(candidate.time - clearance);
        if (near == stressByTime.end() || near->first >= candidate.time + clearance)
            stressByTime.emplace(candidate.time, candidate.stress);
    }

    std::vector<Onset> onsets;
    for (const auto [time, stress] : stressByTime) {
        const float earliest = onsets.empty() ? 0 : onsets.back().time + gap;
        if (earliest <= time + MaxDelaySeconds)
            onsets.push_back({std::max(time, earliest), stress});
    }
    return onsets;
}

/// Replaces stress by rank among the neighbours, so that accents come in every passage.
void RankStrengths(std::vector<Onset>& onsets)
{
    constexpr int Neighbours = 6;
    Series contrast(onsets.size());
    std::ranges::transform(onsets, contrast.begin(), &Onset::strength);
    std::ranges::transform(contrast, MovingMean(contrast, Neighbours), contrast.begin(),
                           std::divides());

    std::vector<int> order(onsets.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int i) { return contrast[i]; });
    for (std::size_t place = 0; place < order.size(); ++place) {
        const float overAccent = (place + 0.5f) / order.size() - (1 - AccentShare);
        const float slope = overAccent > 0 ? 1 / AccentShare : 2 / (1 - AccentShare);
        onsets[order[place]].strength = 2 + slope * overAccent;
    }
}

} // namespace

std::vector<Onset> PickOnsets(const SongFeatures& features, const Pulse& pulse,
                              std::span<const Beat> beats)
{
    if (beats.size() < 2)
        return {};
    // A hair more than promised, so that the promise survives rounding.
    const float gap = std::max(30 / beats.front().bpm, ShortestGapSeconds) + 0.0002f;
    std::vector<Onset> onsets = Thinned(FindCandidates(features, pulse, beats), gap);
    RankStrengths(onsets);
    return onsets;
}

} // namespace Engine::Analysis
