/*
 * Decodes and analyses one song, then writes its beat times to standard output with four decimals.
 */
#include "tools/beats/PrintBeats.h"

#include "engine/audio/analysis/SongAnalysis.h"

namespace DevTool {

void PrintBeats(const std::filesystem::path& song)
{
    for (const Engine::Beat& beat : Engine::AnalyseSong(song).beats)
        fmt::print("{:.4f}\n", beat.time);
}

} // namespace DevTool
