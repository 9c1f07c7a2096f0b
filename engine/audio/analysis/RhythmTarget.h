#pragma once

#include "engine/audio/analysis/SongAnalysis.h"

namespace Engine {

/// Follows a song's analysis as a playback clock moves through it. Times are in seconds.
class RhythmTarget {
public:
    /// The clock starts afresh at `time`.
    virtual void Restart(const SongAnalysis& analysis, float time) = 0;
    /// The clock moved on.
    virtual void Advance(const SongAnalysis& analysis, float from, float to) = 0;

protected:
    ~RhythmTarget() = default;
};

} // namespace Engine
