/*
 * Raises an event for each beat and onset in a window of time that runs ahead of the clock.
 * Restart covers the stretch up to the look-ahead and Advance carries on from its end.
 */
#include "engine/audio/analysis/RhythmFeed.h"

#include "engine/content/TypeBuilder.h"

namespace Engine {
namespace {

template <class Feature>
void RaiseBetween(const Event<Feature>& event, const std::vector<Feature>& features, float from,
                  float to)
{
    // The search needs features in time order. One at `from` is raised, one at `to` waits for the
    // next stretch.
    auto feature = std::ranges::lower_bound(features, from, {}, &Feature::time);
    for (; feature != features.end() && feature->time < to; ++feature)
        event.Raise(*feature);
}

} // namespace

void RhythmFeed::Describe(TypeBuilder<RhythmFeed>& type)
{
    type.Field("lookAhead", &RhythmFeed::lookAhead);
}

void RhythmFeed::Restart(const SongAnalysis& analysis, float time)
{
    Announce(analysis, time, time + lookAhead);
}

void RhythmFeed::Advance(const SongAnalysis& analysis, float from, float to)
{
    Announce(analysis, from + lookAhead, to + lookAhead);
}

void RhythmFeed::Announce(const SongAnalysis& analysis, float from, float to) const
{
    RaiseBetween(OnBeat, analysis.beats, from, to);
    RaiseBetween(OnOnset, analysis.onsets, from, to);
}

} // namespace Engine
