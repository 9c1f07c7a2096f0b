#include "engine/audio/analysis/BeatTracker.h"

#include "engine/audio/analysis/Tempo.h"

#include <limits>

namespace Engine::Analysis {
namespace {

/// How far the tempo may stray from the song's, as a factor.
constexpr float TempoRange = 1.3f;
/// Costs are in units of a typical beat's score.
constexpr float TempoChangeCost = 1500;
constexpr float TempoDistanceCost = 3;
constexpr int MaxPeriodChange = 6;
/// Even a steady tempo alternates between two whole numbers of steps.
constexpr float RoundingSlack = 0.3f;

/// For each step, how much the harmony of the coming beat differs from that of the past one.
Series HarmonyChange(const SongFeatures& features, float period)
{
    const int count = std::ssize(features.chroma);
    const int span = std::lround(period / StepsPerChroma);
    Series change(count);
    for (int i = span; i + span < count; ++i) {
        float product = 0;
        float past = 0;
        float coming = 0;
        for (int pitch = 0; pitch < 12; ++pitch) {
            float before = 0;
            float after = 0;
            for (int k = 1; k <= span; ++k) {
                before += features.chroma[i - k][pitch];
                after += features.chroma[i + k][pitch];
            }
            product += before * after;
            past += before * before;
            coming += after * after;
        }
        change[i] = std::max(0.0f, 1 - (product + 1e-9f) / (std::sqrt(past * coming) + 1e-9f));
    }

    Series bySteps(features.StepCount());
    for (int step = 0; step < std::ssize(bySteps); ++step)
        bySteps[step] = Interpolate(change, static_cast<float>(step) / StepsPerChroma);
    return bySteps;
}

/// Brings quiet passages part of the way up to the level of the loud ones.
Series Levelled(Series values)
{
    constexpr int Radius = 3 * StepsPerSecond;
    Series squares(values.size());
    std::ranges::transform(values, squares.begin(), [](float value) { return value * value; });
    const Series power = MovingMean(squares, Radius);
    for (std::size_t step = 0; step < values.size(); ++step)
        values[step] /= 0.25f + 0.75f * std::sqrt(std::max(0.0f, power[step]));
    return values;
}

/// For each step, how likely a beat is there, 1 being typical of one. Stress alone often points
/// between the beats, so two more things speak for a place: that the chord changes there, and that
/// swung or leading notes come late in the beat that it would start, not early.
Series BeatScores(const SongFeatures& features, const Pulse& pulse, float period)
{
    constexpr float TypicalStress = 3;
    const float lateNoteWeight = Swings(pulse, period) ? 1.2f : 0.2f;
    constexpr float SlightHarmonyChange = 0.02f;

    const Series harmony = HarmonyChange(features, period);
    const Series usualHarmony = MovingMean(harmony, 4 * period);
    Series scores = Levelled(pulse.stress);
    for (int step = 0; step < std::ssize(scores); ++step) {
        const auto noteAt = [&](float phase) {
            return PeakNear(pulse.events, step + phase * period, 1);
        };
        const float lateNotes = noteAt(2 / 3.0f) - noteAt(1 / 3.0f);
        const float lean = lateNotes / (noteAt(0) + std::abs(lateNotes) + 1);
        const float newHarmony =
            (harmony[step] + SlightHarmonyChange) / (usualHarmony[step] + SlightHarmonyChange);
        scores[step] *= std::sqrt(newHarmony) * std::exp(lateNoteWeight * lean) / TypicalStress;
    }
    return scores;
}

/// Dynamic programming over a beat's step and the period that led to it.
class BeatSearch {
public:
    BeatSearch(const Series& scores, float period)
        : _period(period),
          _shortest(period / TempoRange),
          _periodCount(std::ceil(period * TempoRange) - _shortest + 1),
          _stepCount(std::ssize(scores)),
          _totals(scores.size() * _periodCount),
          _previous(_totals.size())
    {
        for (int step = 0; step < _stepCount; ++step)
            for (int index = 0; index < _periodCount; ++index)
                Extend(step, index, scores[step]);
    }

    Series BestBeats() const
    {
        const int firstEnd = std::max(0, _stepCount - static_cast<int>(_period) - 1);
        const auto best = std::max_element(_totals.begin() + Cell(firstEnd, 0), _totals.end());
        int step = (best - _totals.begin()) / _periodCount;
        int index = (best - _totals.begin()) % _periodCount;
        Series beats;
        while (step >= 0) {
            beats.push_back(step);
            const int earlier = _previous[Cell(step, index)];
            step -= _shortest + std::exchange(index, earlier);
        }
        std::ranges::reverse(beats);
        return beats;
    }

private:
    std::size_t Cell(int step, int index) const { return step * _periodCount + index; }

    void Extend(int step, int index, float score)
    {
        const int period = _shortest + index;
        float best = 0;
        if (step >= period) {
            best = std::numeric_limits<float>::lowest();
            const int end = std::min(_periodCount, index + MaxPeriodChange + 1);
            for (int earlier = std::max(0, index - MaxPeriodChange); earlier < end; ++earlier) {
                const float change =
                    std::max(0.0f, std::abs(earlier - index) - RoundingSlack) / _period;
                const float total =
                    _totals[Cell(step - period, earlier)] - TempoChangeCost * change * change;
                if (total > best) {
                    best = total;
                    _previous[Cell(step, index)] = earlier;
                }
            }
        }
        // Weighed by its period, so that a sequence gains nothing from having more beats.
        const float distance = period / _period - 1;
        _totals[Cell(step, index)] =
            best + score * (1 + distance) - TempoDistanceCost * distance * distance;
    }

    float _period;
    int _shortest;
    int _periodCount;
    int _stepCount;
    Series _totals;
    std::vector<std::uint8_t> _previous;
};

void DropSilentEnds(const Pulse& pulse, Series& beats)
{
    constexpr float AudibleEvent = 0.7f;
    constexpr int Reach = 4;
    const auto isAudible = [&](float step) {
        return PeakNear(pulse.events, step, Reach) > AudibleEvent;
    };
    beats.erase(std::find_if(beats.rbegin(), beats.rend(), isAudible).base(), beats.end());
    beats.erase(beats.begin(), std::ranges::find_if(beats, isAudible));
}

/// Each beat as the mean of those around it, which takes out the rounding to whole steps.
Series Evened(std::span<const float> beats)
{
    constexpr int Radius = 2;
    const int count = std::ssize(beats);
    Series evened(count);
    for (int i = 0; i < count; ++i)
        evened[i] = Mean(Around(beats, i, std::min({Radius, i, count - 1 - i})));
    return evened;
}

/// For each step, how strongly the stress, the bass and the chords mark it as a beat. The search
/// followed stress, which a band that pushes or skanks puts between the beats; where the bass
/// lands and the harmony moves is harder to syncopate away, the harmony most of all.
std::array<Series, 3> PlaceEvidence(const SongFeatures& features, const Pulse& pulse, float period)
{
    // Only the larger changes, which a new chord makes and a drum does not.
    Series harmony = HarmonyChange(features, period / 2);
    const float usual = Quantile(harmony, 0.8f);
    // Where the harmony never holds, as under drums alone, its changes say nothing.
    constexpr float UnsteadyHarmony = 0.5f;
    for (float& value : harmony)
        value = usual > UnsteadyHarmony ? 0 : std::max(0.0f, value - usual);
    return {pulse.stress, pulse.registers[Bass], std::move(harmony)};
}

/// How much more the evidence marks the beats than the places halfway between them, as a
/// logarithm: positive where the beats are on their phase.
float PhaseVote(const std::array<Series, 3>& evidence, std::span<const float> beats)
{
    constexpr std::array Weights{1.0f, 1.0f, 2.0f};
    // Evidence that is nearly as strong on both sides, or nearly absent, has little say.
    constexpr float Doubt = 0.25f;
    float vote = 0;
    for (std::size_t kind = 0; kind < evidence.size(); ++kind) {
        float on = 0;
        float off = 0;
        for (std::size_t i = 0; i + 1 < beats.size(); ++i) {
            on += PeakNear(evidence[kind], beats[i], 2);
            off += PeakNear(evidence[kind], (beats[i] + beats[i + 1]) / 2, 2);
        }
        const float doubt = Doubt * (on + off) / 2 + 1e-6f;
        vote += Weights[kind] * std::log((on + doubt) / (off + doubt));
    }
    return vote;
}

/// The beats, with each section moved onto the places halfway between them where the evidence of
/// the sections around it says so. The phase is decided for whole sections, and changes only
/// where several sections agree, so that a song that drifts off the beat half-way is brought back
/// while one odd passage moves nothing.
Series OnTheirPhase(const SongFeatures& features, const Pulse& pulse, const Series& beats,
                    float period)
{
    constexpr std::size_t SectionBeats = 16;
    // In units of a vote: about half of what one section's evidence can give, at most 8.8.
    constexpr float PhaseChangeCost = 4;

    const std::array<Series, 3> evidence = PlaceEvidence(features, pulse, period);
    const std::size_t sectionCount = (beats.size() + SectionBeats - 2) / SectionBeats;
    // The cheapest way to each phase by the end of each section: 0 on the beats, 1 between.
    std::vector<std::array<float, 2>> totals(sectionCount);
    std::vector<std::array<std::uint8_t, 2>> previous(sectionCount);
    std::array<float, 2> before{0, PhaseChangeCost};
    for (std::size_t section = 0; section < sectionCount; ++section) {
        const std::size_t first = section * SectionBeats;
        // Each section also holds the first beat of the next, so that its last gap counts.
        const auto span =
            std::span(beats).subspan(first, std::min(SectionBeats + 1, beats.size() - first));
        // A short last section says only as much as the beats it holds.
        const float share = static_cast<float>(span.size() - 1) / SectionBeats;
        const std::array<float, 2> cost{0, share * PhaseVote(evidence, span)};
        for (int phase = 0; phase < 2; ++phase) {
            const bool stays = before[phase] <= before[1 - phase] + PhaseChangeCost;
            previous[section][phase] = stays ? phase : 1 - phase;
            totals[section][phase] =
                cost[phase] + (stays ? before[phase] : before[1 - phase] + PhaseChangeCost);
        }
        before = totals[section];
    }

    std::vector<int> phases(sectionCount);
    int phase = totals.back()[1] < totals.back()[0] ? 1 : 0;
    for (std::size_t section = sectionCount; section-- > 0;) {
        phases[section] = phase;
        phase = previous[section][phase];
    }

    Series placed;
    for (std::size_t i = 0; i < beats.size(); ++i) {
        if (phases[std::min(i / SectionBeats, sectionCount - 1)] == 0)
            placed.push_back(beats[i]);
        else if (i + 1 < beats.size())
            placed.push_back((beats[i] + beats[i + 1]) / 2);
    }
    return placed;
}

} // namespace

Series TrackBeats(const SongFeatures& features, const Pulse& pulse, float period)
{
    Series beats = BeatSearch(BeatScores(features, pulse, period), period).BestBeats();
    DropSilentEnds(pulse, beats);
    if (beats.size() >= 2)
        beats = OnTheirPhase(features, pulse, beats, period);
    return Evened(beats);
}

Series TimeBeats(const SongFeatures& features, std::span<const float> beatSteps)
{
    // One beat's attack may be blurred or absent, so its neighbours vote on the shift with it.
    constexpr int ReachTicks = 25;
    constexpr int Neighbours = 8;

    const Series attacks = Blurred(Blurred(features.attacks));
    const int count = std::ssize(beatSteps);
    Series times(count);
    for (int i = 0; i < count; ++i) {
        int bestShift = 0;
        float bestVotes = 0;
        for (int shift = -ReachTicks; shift <= ReachTicks; ++shift) {
            float votes = 0;
            for (int k = std::max(0, i - Neighbours); k < std::min(count, i + Neighbours + 1); ++k)
                votes += (Neighbours + 1 - std::abs(k - i)) *
                         Interpolate(attacks, beatSteps[k] * TicksPerStep + shift);
            if (votes > bestVotes) {
                bestVotes = votes;
                bestShift = shift;
            }
        }
        times[i] = std::max(0.0f, beatSteps[i] * TicksPerStep + bestShift) / TicksPerSecond;
    }
    return times;
}

} // namespace Engine::Analysis
