/*
 * Runs timers whose start is kept as a date, so they go on counting while the game is closed, and
 * hosts named sequences. The static calls edit the timerEntities list, and OnUpdate compares each
 * entry's realEndTime with the current real time and raises the events. Real times hold for one
 * run, so ReplayTimerEntity must rebuild them after the list is loaded.
 */
#include "framework/core/Timer.h"

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage {
namespace {

auto FindTimer(int id)
{
    return std::ranges::find(Timer::timerEntities, id, &TimerEntity::id);
}

/// The next round starts where this one ended, so rounds missed while the game was closed count.
void BeginNextRound(TimerEntity& timer)
{
    // With duration 60, loopCount 5 and 150 seconds away, two updates end the rounds at 60 and
    // 120; the third round is left with 30 seconds and loopCount at 3.
    const auto end = Engine::DateTime::FromOADate(timer.startTime)
                         .AddSeconds(static_cast<double>(timer.duration));
    // Zero makes UpdateRealTime take the present moment as the start, because a skipped round did
    // not reach its computed end.
    timer.startTime = timer.skipFlag ? 0 : end.ToOADate();
    timer.skipFlag = false;
    if (timer.loopCount > 0)
        --timer.loopCount;
    timer.UpdateRealTime();
}

} // namespace

void Timer::InstallTimer()
{
    if (!_instance)
        _instance = CreatePersistent<Timer>("[Timer]");
}

void Timer::InsertTimer(TimerEntity timer, bool stackUp)
{
    if (const auto running = FindTimer(timer.id); running != timerEntities.end()) {
        // A negative count repeats until the timer is removed; adding to it would turn -1 into 0
        // and make the timer finite.
        if (stackUp && running->loopCount >= 0)
            ++running->loopCount;
        return;
    }
    timer.UpdateRealTime();
    timerEntities.push_back(timer);
    OnNewStartTimer.Raise(timer);
}

void Timer::RemoveTimer(int timerId)
{
    if (const auto found = FindTimer(timerId); found != timerEntities.end())
        timerEntities.erase(found);
}

void Timer::SkipTimer(int timerId)
{
    for (TimerEntity& timer : timerEntities)
        if (timer.id == timerId)
            timer.SetSkipFlag(true);
}

void Timer::ReplayTimerEntity()
{
    for (TimerEntity& timer : timerEntities)
        timer.UpdateRealTime();
    // Walks a copy, since a listener that inserts or removes timers would invalidate iterators
    // into the list. Entries already past their end are left for OnUpdate to complete.
    for (const TimerEntity& timer : std::vector(timerEntities))
        if (timer.realEndTime > Engine::Clock::RealTime())
            OnNewStartTimer.Raise(timer);
}

TimerEntity Timer::GetTimerEntity(int timerId)
{
    const auto found = FindTimer(timerId);
    return found == timerEntities.end() ? TimerEntity::Null : *found;
}

void Timer::OnUpdate(float, float, float, float currentRealTime)
{
    for (std::size_t i = timerEntities.size(); i-- > 0;) {
        // Listeners may have inserted or removed timers.
        if (i >= timerEntities.size())
            continue;
        // A copy, so the events carry the values of the round that ended, even after
        // BeginNextRound or a listener has changed the list.
        const TimerEntity timer = timerEntities[i];
        if (!timer.skipFlag && currentRealTime <= timer.realEndTime)
            continue;

        if (timer.loopCount != 0) {
            BeginNextRound(timerEntities[i]);
            OnInterCompleteTimer.Raise(timer);
        } else {
            OnCompleteTimer.Raise(timer);
            RemoveTimer(timer.id);
        }
    }
}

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
    // An ended run of the same name would otherwise be found first and hide the running one.
    ForgetEndedRuns();
    if (const auto run = std::ranges::find(_runs, name, &Run::name); run != _runs.end())
        StopSequence(run->id);
}

std::vector<std::string> Coroutine::coroutineList() const
{
    std::vector<std::string> names;
    for (const Run& run : _runs)
        if (IsSequenceRunning(run.id))
            names.push_back(run.name);
    return names;
}

void Coroutine::ForgetEndedRuns()
{
    std::erase_if(_runs, [this](const Run& run) { return !IsSequenceRunning(run.id); });
}

void TimerEntity::Describe(Engine::TypeBuilder<TimerEntity>& type)
{
    type.Field("isValidate", &TimerEntity::isValidate);
    type.Field("id", &TimerEntity::id);
    type.Field("startTime", &TimerEntity::startTime);
    type.Field("duration", &TimerEntity::duration);
    type.Field("loopCount", &TimerEntity::loopCount);
    type.Field("skipFlag", &TimerEntity::skipFlag);
    type.Field("realStartTime", &TimerEntity::realStartTime);
    type.Field("realEndTime", &TimerEntity::realEndTime);
}

void TimerEntity::UpdateRealTime()
{
    const auto now = Engine::DateTime::Now();
    if (startTime == 0)
        startTime = now.ToOADate();
    // Negative for a start in the past: begun 40 seconds ago with duration 60, at real time 100,
    // it gives a start of 60 and an end of 120.
    const double offset = Engine::DateTime::FromOADate(startTime).SecondsSince(now);
    realStartTime = Engine::Clock::RealTime() + static_cast<float>(offset);
    realEndTime = realStartTime + duration;
}

} // namespace OrbPackage
