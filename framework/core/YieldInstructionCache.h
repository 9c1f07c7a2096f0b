#pragma once

#include "engine/scene/Sequence.h"

/// Waits for timed sequences. The engine's waits are plain values that allocate nothing, so any
/// number of sequences may share one and nothing has to be stored here.
namespace OrbPackage::YieldInstructionCache {

inline Engine::Wait WaitForSeconds(float seconds)
{
    return Engine::Seconds(seconds);
}
inline Engine::Wait WaitForRealSeconds(float seconds)
{
    return Engine::RealSeconds(seconds);
}
inline Engine::Wait WaitForEndOfFrame()
{
    return Engine::EndOfFrame();
}
inline Engine::Wait WaitForFixedUpdate()
{
    return Engine::NextFixedStep();
}

} // namespace OrbPackage::YieldInstructionCache
