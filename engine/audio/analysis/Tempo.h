#pragma once

#include "engine/audio/analysis/Pulse.h"

namespace Engine::Analysis {

/// The length in steps of the song's beat or of half its beat: of two tempos that could both be
/// meant, such as 85 and 170, this is the faster, unless the slower swings.
float EstimatePeriod(const Pulse& pulse);

/// Whether beats of that period are divided in three rather than in two.
bool Swings(const Pulse& pulse, float period);

/// Whether the beats tracked at that period are really half beats.
bool IsDoubleTime(const Pulse& pulse, std::span<const float> beatSteps, float period);

} // namespace Engine::Analysis
