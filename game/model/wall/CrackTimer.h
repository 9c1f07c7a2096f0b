#pragma once

#include "engine/scene/Sequence.h"

namespace OrbPackage::Climbing {

/// Counts the seconds since a cracking hold was grabbed. It stands still during fever.
class CrackTimer {
public:
    bool IsRunning() const { return _seconds > 0; }
    /// Makes a running count start over.
    void Rewind() { _seconds = JustStarted; }
    void Stop() { _seconds = 0; }
    /// Counts from the next frame on, and ends when the limit is reached.
    Engine::Sequence CountTo(float limitSeconds);

private:
    static constexpr float JustStarted = 0.001f;

    float _seconds = 0;
};

} // namespace OrbPackage::Climbing
