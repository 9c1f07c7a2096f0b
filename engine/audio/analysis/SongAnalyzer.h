#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/analysis/SongAnalysis.h"
#include "engine/base/BackgroundJob.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// Analyses one song at a time on a thread of its own.
class SongAnalyzer final : public Component {
public:
    /// Abandons any earlier song. The result is empty until OnAnalysed is raised, and stays so for
    /// a song that can no longer be read. The clip may be destroyed meanwhile.
    std::shared_ptr<const SongAnalysis> Analyse(const AudioClip& clip);
    bool IsAnalysing() const { return _job.has_value(); }

    /// Raised on the main thread, in a later frame.
    Event<> OnAnalysed;

private:
    void OnFrame() override;

    std::optional<BackgroundJob<SongAnalysis>> _job;
    std::shared_ptr<SongAnalysis> _analysis;
};

} // namespace Engine
