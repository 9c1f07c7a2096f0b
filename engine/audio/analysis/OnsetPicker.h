#pragma once

#include "engine/audio/analysis/Pulse.h"
#include "engine/audio/analysis/SongAnalysis.h"

namespace Engine::Analysis {

/// The attacks that carry the song's rhythm: most of those on a beat, and the prominent ones
/// between. They lie at least half a beat, and a fifth of a second, apart, so each can be tapped.
std::vector<Onset> PickOnsets(const SongFeatures& features, const Pulse& pulse,
                              std::span<const Beat> beats);

} // namespace Engine::Analysis
