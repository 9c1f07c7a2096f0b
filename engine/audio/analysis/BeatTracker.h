#pragma once

#include "engine/audio/analysis/Pulse.h"

namespace Engine::Analysis {

/// The steps of the beats from the song's first note to its last, about `period` steps apart.
///
/// Of all sequences of beats it takes the one that best trades likely places against changes of
/// tempo, so it follows a band that drifts and keeps time through a break or a syncopation.
Series TrackBeats(const SongFeatures& features, const Pulse& pulse, float period);

/// Turns the steps of beats into seconds, moved onto the attacks that are heard there.
Series TimeBeats(const SongFeatures& features, std::span<const float> beatSteps);

} // namespace Engine::Analysis
