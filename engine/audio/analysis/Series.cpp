/*
 * Computes means, quantiles, smoothing, interpolation and autocorrelation over plain runs of
 * floats. The functions keep no state. Windows are cut at the ends of a series, and reads between
 * indices give 0 beyond them.
 */
#include "engine/audio/analysis/Series.h"

#include <numeric>

namespace Engine::Analysis {

float Mean(std::span<const float> values)
{
    // The 0.0 makes the sum a double, as a float would lose small values in a long song.
    return values.empty() ? 0 : std::reduce(values.begin(), values.end(), 0.0) / values.size();
}

float RootMeanSquare(std::span<const float> values)
{
    const double sum = std::transform_reduce(values.begin(), values.end(), values.begin(), 0.0);
    return values.empty() ? 0 : std::sqrt(sum / values.size());
}

float Quantile(Series values, float share)
{
    if (values.empty())
        return 0;
    // Takes the nearest rank without blending: a share of 0.5 of five values is place 2, the
    // median.
    const auto place = values.begin() + std::lround(share * (values.size() - 1));
    std::ranges::nth_element(values, place);
    return *place;
}

Series MovingMean(std::span<const float> values, int radius)
{
    const int count = std::ssize(values);
    // Each entry is the total of the values before it, so a window costs one subtraction. With
    // radius 1, the values 1, 2, 6 give sums 0, 1, 3, 9 and means 1.5, 3, 4.
    std::vector<double> sums(count + 1);
    std::inclusive_scan(values.begin(), values.end(), sums.begin() + 1, std::plus(), 0.0);
    Series means(count);
    for (int i = 0; i < count; ++i) {
        const int first = std::max(0, i - radius);
        const int end = std::min(count, i + radius + 1);
        means[i] = (sums[end] - sums[first]) / (end - first);
    }
    return means;
}

Series Blurred(std::span<const float> values)
{
    Series blurred(values.size());
    // The two half-way values weigh the neighbours 1/4, 1/2, 1/4. At either end one of them is 0,
    // so the outermost values come out lower.
    for (int i = 0; i < std::ssize(values); ++i)
        blurred[i] = (Interpolate(values, i - 0.5f) + Interpolate(values, i + 0.5f)) / 2;
    return blurred;
}

float Interpolate(std::span<const float> values, float index)
{
    // The last index reads 0 too, having no right neighbour to blend with.
    if (index < 0 || index >= std::ssize(values) - 1)
        return 0;
    const int whole = static_cast<int>(index);
    return values[whole] + (index - whole) * (values[whole + 1] - values[whole]);
}

std::span<const float> Around(std::span<const float> values, int index, int radius)
{
    const int count = std::ssize(values);
    const int first = std::clamp(index - radius, 0, count);
    return values.subspan(first, std::clamp(index + radius + 1, 0, count) - first);
}

float PeakNear(std::span<const float> values, float index, int radius)
{
    const auto near = Around(values, std::lround(index), radius);
    return near.empty() ? 0 : std::ranges::max(near);
}

Series Autocorrelation(std::span<const float> values, int lagCount)
{
    const float mean = Mean(values);
    Series centred(values.size());
    std::ranges::transform(values, centred.begin(), [&](float value) { return value - mean; });

    Series likeness(lagCount);
    for (int lag = 0; lag < std::min<int>(lagCount, std::ssize(centred)); ++lag)
        likeness[lag] =
            std::transform_reduce(centred.begin() + lag, centred.end(), centred.begin(), 0.0f);
    // Lag 0 is the energy and becomes 1. The sums are not scaled for their shrinking overlap, so
    // long lags come out lower.
    if (const float energy = likeness.front(); energy > 0)
        for (float& value : likeness)
            value /= energy;
    return likeness;
}

} // namespace Engine::Analysis
