/*
 * Turns the raw rises of a song into peaks of level 1. Each series gives up its local mean, is cut
 * at zero, blurred and divided by its root mean square. Stress is the weighted sum of the finished
 * events and registers, so it is built last and normalised again.
 */
#include "engine/audio/analysis/Pulse.h"

namespace Engine::Analysis {
namespace {

constexpr int SurroundingSteps = 15;
constexpr std::array<float, RegisterCount> RegisterStress{0.34f, 0.22f, 0.14f, 0.1f, 0.0f};
constexpr float EventStress = 0.2f;

Series Normalised(Series values, float leastLevel = 1e-9f)
{
    // The floor keeps a series of zeros at zero instead of dividing by zero.
    const float level = std::max(RootMeanSquare(values), leastLevel);
    for (float& value : values)
        value /= level;
    return values;
}

Series Peaks(const Series& rises)
{
    // The mean spans 31 steps, about 0.3 s, so a steady run of equal rises leaves nothing.
    Series peaks = MovingMean(rises, SurroundingSteps);
    for (std::size_t step = 0; step < peaks.size(); ++step)
        peaks[step] = std::max(0.0f, rises[step] - peaks[step]);
    return Blurred(peaks);
}

} // namespace

Pulse::Pulse(const SongFeatures& features) : events(Normalised(Peaks(features.novelty)))
{
    std::ranges::transform(features.accents, registers.begin(), Peaks);
    // A register in which nothing plays is not blown up to the level of the others.
    const float leastLevel =
        0.1f * RootMeanSquare(*std::ranges::max_element(registers, {}, RootMeanSquare)) + 1e-9f;
    for (Series& peaks : registers)
        peaks = Normalised(std::move(peaks), leastLevel);

    stress.resize(events.size());
    for (std::size_t step = 0; step < stress.size(); ++step) {
        stress[step] = EventStress * events[step];
        for (int i = 0; i < RegisterCount; ++i)
            stress[step] += RegisterStress[i] * registers[i][step];
    }
    stress = Normalised(std::move(stress));
}

} // namespace Engine::Analysis
