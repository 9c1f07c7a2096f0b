/*
 * Runs the stages of the analysis in order, each fed by the results of those before. Silence, a
 * stop or too few beats end it early with an empty result. The beats must be complete before the
 * onsets are picked, as the picker reads them.
 */
#include "engine/audio/analysis/SongAnalysis.h"

#include "engine/audio/analysis/BeatTracker.h"
#include "engine/audio/analysis/OnsetPicker.h"
#include "engine/audio/analysis/Tempo.h"

namespace Engine {
namespace {

constexpr int FewestBeats = 4;

/// The tempo that prevails, to a tenth of a beat a minute.
float PrevailingBpm(const Analysis::Series& times)
{
    // Measures over up to 16 beats, so the jitter of single beats hardly counts: 16 beats in 8 s
    // give 120. Needs at least two times.
    const std::size_t stretch = std::min<std::size_t>(16, times.size() - 1);
    Analysis::Series tempos;
    for (std::size_t i = stretch; i < times.size(); ++i)
        tempos.push_back(60 * stretch / (times[i] - times[i - stretch]));
    return std::round(10 * Analysis::Quantile(std::move(tempos), 0.5f)) / 10;
}

} // namespace

SongAnalysis AnalyseSong(const std::filesystem::path& file, const std::stop_token& stop)
{
    const Analysis::SongFeatures features = Analysis::ExtractFeatures(file, stop);
    if (features.StepCount() == 0)
        return {};

    const Analysis::Pulse pulse(features);
    const float period = EstimatePeriod(pulse);
    Analysis::Series steps = TrackBeats(features, pulse, period);
    // Doubling the period halves the tempo, say from 172 to 86.
    if (!stop.stop_requested() && IsDoubleTime(pulse, steps, period))
        steps = TrackBeats(features, pulse, 2 * period);
    if (stop.stop_requested() || steps.size() < FewestBeats)
        return {};

    const Analysis::Series times = TimeBeats(features, steps);
    const float bpm = PrevailingBpm(times);
    SongAnalysis analysis;
    for (const float time : times)
        analysis.beats.push_back({time, bpm});
    analysis.onsets = PickOnsets(features, pulse, analysis.beats);
    return analysis;
}

} // namespace Engine
