/*
 * Runs named sequences on one persistent component. Names may repeat, and the list of runs stays
 * in starting order; ended runs are dropped at the next start or stop.
 */
#include "framework/core/Coroutine.h"

#include "framework/core/PersistentObject.h"

namespace OrbPackage {

Coroutine* Coroutine::Instance()
{
    if (!_instance)
        _instance = CreatePersistent<Coroutine>("[Coroutine]");
    return _instance;
}

void Coroutine::StartExtraCoroutine(Engine::Sequence sequence, std::string name)
{
    ForgetEndedRuns();
    const Engine::SequenceId id = StartSequence(std::move(sequence));
    _runs.push_back({std::move(name), id});
}

void Coroutine::StopExtraCoroutine(std::string_view name)
{
    // Otherwise an ended run of the same name could be found first, and the one still running
    // would go on.
    ForgetEndedRuns();
    if (const auto run = std::ranges::find(_runs, name, &Run::name); run != _runs.end())
        StopSequence(run->id);
}

std::vector<std::string> Coroutine::coroutineList() const
{
    std::vector<std::string> names;
    // A const method cannot drop ended runs, so it skips them.
    for (const Run& run : _runs)
        if (IsSequenceRunning(run.id))
            names.push_back(run.name);
    return names;
}

void Coroutine::ForgetEndedRuns()
{
    std::erase_if(_runs, [this](const Run& run) { return !IsSequenceRunning(run.id); });
}

} // namespace OrbPackage
