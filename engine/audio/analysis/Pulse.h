#pragma once

#include "engine/audio/analysis/SongFeatures.h"

namespace Engine::Analysis {

/// The rises of a song that stand out from their surroundings, for each step. Every series has a
/// level of 1, so that they can be weighed against each other.
struct Pulse {
    explicit Pulse(const SongFeatures& features);

    std::array<Series, RegisterCount> registers;
    /// Every audible note and drum.
    Series events;
    /// What a listener feels as emphasis: the low and loud count for most.
    Series stress;
};

} // namespace Engine::Analysis
