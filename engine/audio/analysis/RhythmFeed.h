#pragma once

#include "engine/audio/analysis/RhythmTarget.h"
#include "engine/base/Event.h"
#include "engine/content/Asset.h"

namespace Engine {

/// Announces beats and onsets `lookAhead` seconds before the clock reaches them: of each stretch
/// first all beats, then all onsets. With a look-ahead of the song's length, a restart at 0
/// announces the whole song at once.
class RhythmFeed final : public Asset, public RhythmTarget {
public:
    static void Describe(TypeBuilder<RhythmFeed>& type);

    void Restart(const SongAnalysis& analysis, float time) override;
    void Advance(const SongAnalysis& analysis, float from, float to) override;

    float lookAhead = 0;
    Event<Beat> OnBeat;
    Event<Onset> OnOnset;

private:
    void Announce(const SongAnalysis& analysis, float from, float to) const;
};

} // namespace Engine
