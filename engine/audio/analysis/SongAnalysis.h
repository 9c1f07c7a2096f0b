#pragma once

#include <filesystem>
#include <span>
#include <stop_token>
#include <vector>

namespace Engine {

/// A moment at which a listener would tap along.
struct Beat {
    float time = 0; ///< Seconds from the start of the song.
    float bpm = 0;  ///< The song's one tempo, the same for every beat.
};

/// The attack of a note or a drum.
struct Onset {
    float time = 0;
    /// How much it stands out from the onsets around it. Accents, about one onset in six, lie
    /// between 2 and 3, and all others below 2.
    float strength = 0;
};

/// The rhythm of a whole song. Both lists are in time order, and empty for silence.
struct SongAnalysis {
    std::vector<Beat> beats;
    std::vector<Onset> onsets;
};

/// Decodes and analyses a sound file on the calling thread. Gives up, with an empty result, soon
/// after a stop is requested. Throws `SoundError`.
SongAnalysis AnalyseSong(const std::filesystem::path& file, const std::stop_token& stop = {});

} // namespace Engine
