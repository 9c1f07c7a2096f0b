/*
 * Runs the analysis as a background job, polls it each frame and fills the result its caller
 * already holds.
 */
#include "engine/audio/analysis/SongAnalyzer.h"

#include "engine/audio/SoundReader.h"
#include "engine/base/Log.h"

namespace Engine {

std::shared_ptr<const SongAnalysis> SongAnalyzer::Analyse(const AudioClip& clip)
{
    _job.emplace(
        [file = clip.File()](const std::stop_token& stop) { return AnalyseSong(file, stop); });
    _analysis = std::make_shared<SongAnalysis>();
    return _analysis;
}

void SongAnalyzer::OnFrame()
{
    if (!_job || !_job->IsDone())
        return;
    // After an error the result stays empty, but OnAnalysed is still raised.
    try {
        *_analysis = _job->Take();
    } catch (const SoundError& error) {
        Log::Error(error.what());
    }
    // Cleared before the event, so that a listener can start the next song without losing its job.
    _job.reset();
    OnAnalysed.Raise();
}

} // namespace Engine
