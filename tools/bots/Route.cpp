/*
 * Decides whether a climber should leave its hold now, by searching for departure times that dodge
 * the dangers of the holds ahead. ShouldStepNow first asks the Planner about stepping at once,
 * then about waiting, and only when both fail compares the nearest two holds. CanGoOn and IsSafe
 * call each other, one stop further along each time.
 */
#include "tools/bots/HazardWatch.h"

#include <array>
#include <cmath>
#include <optional>

namespace DevTool {
namespace {

// Plans are made in ticks.
constexpr float TickSeconds = 0.04f;
constexpr int HorizonTicks = 100;

// A danger under way gives a time before the arrival: arriving at 1 s in a danger from 0.5 to 2 s
// gives 0.5.
float LatestLeave(const RouteStop& stop, float arrival)
{
    float latest = arrival + stop.longestStay;
    for (const TimeSpan& danger : stop.dangers)
        if (danger.to >= arrival)
            latest = std::min(latest, danger.from);
    return latest;
}

class Planner {
public:
    Planner(const Route& route, float stepSeconds)
        : _route(route),
          _stepTicks(static_cast<int>(std::ceil(stepSeconds / TickSeconds))),
          _verdicts(route.size())
    {}

    /// For a climber who takes that stop at that tick.
    bool IsSafe(std::size_t stop, int arrival)
    {
        std::optional<bool>& verdict = _verdicts[stop][arrival];
        if (!verdict)
            verdict = CanGoOn(stop, arrival, arrival + _stepTicks);
        return *verdict;
    }

    bool CanGoOn(std::size_t stop, int arrival, int earliestLeave)
    {
        const float deadline = LatestLeave(_route[stop], arrival * TickSeconds);
        if (deadline >= HorizonTicks * TickSeconds)
            return true;
        // The deadline is below 4 s here, which keeps leave under 100, inside the verdict array.
        for (int leave = earliestLeave; leave * TickSeconds <= deadline; ++leave)
            if (stop + 1 == _route.size() || IsSafe(stop + 1, leave))
                return true;
        return false;
    }

private:
    const Route& _route;
    int _stepTicks;
    std::vector<std::array<std::optional<bool>, HorizonTicks>> _verdicts;
};

} // namespace

bool ShouldStepNow(const Route& route, float stepSeconds)
{
    if (route.size() < 2)
        return false;
    Planner planner(route, stepSeconds);
    if (planner.IsSafe(1, 0))
        return true;
    if (planner.CanGoOn(0, 0, 1))
        return false;
    return LatestLeave(route[1], 0) > 0 || LatestLeave(route[0], 0) <= 0;
}

} // namespace DevTool
