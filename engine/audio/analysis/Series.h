#pragma once

#include <span>
#include <vector>

/// Arithmetic on evenly spaced values, shared by the stages of the song analysis.
namespace Engine::Analysis {

using Series = std::vector<float>;

/// 0 for no values.
float Mean(std::span<const float> values);
float RootMeanSquare(std::span<const float> values);

/// The value below which `share` of the values lie; 0 for no values.
float Quantile(Series values, float share);

/// The mean of the values within `radius` of each.
Series MovingMean(std::span<const float> values, int radius);

/// Each value shared with its two neighbours.
Series Blurred(std::span<const float> values);

/// The value between two indices; 0 outside the series.
float Interpolate(std::span<const float> values, float index);

/// The values within `radius` of `index`, cut to the series.
std::span<const float> Around(std::span<const float> values, int index, int radius);

/// The highest value within `radius` of `index`; 0 outside the series.
float PeakNear(std::span<const float> values, float index, int radius);

/// For each lag below `lagCount`, how much the series resembles itself that much later, up to 1.
Series Autocorrelation(std::span<const float> values, int lagCount);

} // namespace Engine::Analysis
