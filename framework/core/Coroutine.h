#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage {

/// A persistent host for timed sequences that must outlive scene loads.
class Coroutine final : public Engine::Component {
public:
    /// Made on first use.
    static Coroutine* Instance();

    void StartExtraCoroutine(Engine::Sequence sequence, std::string name);
    /// Stops the earliest one that was started under that name.
    void StopExtraCoroutine(std::string_view name);
    /// The names of those that are running.
    std::vector<std::string> coroutineList() const;

private:
    struct Run {
        std::string name;
        Engine::SequenceId id;
    };

    void ForgetEndedRuns();

    static inline Engine::Handle<Coroutine> _instance;

    std::vector<Run> _runs;
};

} // namespace OrbPackage
