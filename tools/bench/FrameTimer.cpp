/*
 * Runs one frame at a time, measures its wall and processor time into the latest record, and turns
 * the kept records into percentiles and reports. A frame enters the figures only when KeepLatest
 * follows RunFrame, so the caller decides which frames count. The reports need at least one kept
 * frame.
 */
#include "tools/bench/FrameTimer.h"

#include "engine/render/Display.h"
#include "engine/scene/FrameLoop.h"
#include "tools/bench/Figures.h"

#include <ctime>

#include <fmt/format.h>

namespace DevTool {
namespace {

double MillisecondsOn(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    // 3 s and 500,000 ns become 3000.5 ms.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

void FrameTimer::RunFrame()
{
    const double mainThreadBefore = MillisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    const double allThreadsBefore = MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
    // Both figures start as the time of the simulation, and drawing is then added to the whole
    // alone: 0.2 ms and 5 ms give 5.2 and 0.2. With drawing off the two stay equal.
    _latest.whole = _latest.withoutDrawing = Milliseconds(Engine::FrameLoop::RunFrame);
    if (_isDrawing)
        _latest.whole += Milliseconds(Engine::Display::DrawAndWait);
    _latest.onMainThread = MillisecondsOn(CLOCK_THREAD_CPUTIME_ID) - mainThreadBefore;
    // This clock sums the threads, so the difference can exceed the frame's wall time.
    _latest.onAllThreads = MillisecondsOn(CLOCK_PROCESS_CPUTIME_ID) - allThreadsBefore;
}

double FrameTimer::Percentile(double Frame::* time, double share) const
{
    std::vector<double> times;
    times.reserve(_kept.size());
    for (const Frame& frame : _kept)
        times.push_back(frame.*time);
    // The qualified name is needed, as the plain one would find this member function instead of
    // the free one.
    return DevTool::Percentile(std::move(times), share);
}

void FrameTimer::ReportProcessorTime() const
{
    fmt::print("  processor time: {:.2f} ms on the main thread, {:.2f} ms on all\n",
               Percentile(&Frame::onMainThread, 0.5), Percentile(&Frame::onAllThreads, 0.5));
    std::fflush(stdout);
}

void FrameTimer::ReportFrames(std::string_view where) const
{
    Report(fmt::format("Frame {}, median", where), Percentile(&Frame::whole, 0.5), "ms",
           FrameBudget);
    ReportProcessorTime();
    Report(fmt::format("Frame {}, 99th percentile", where), Percentile(&Frame::whole, 0.99), "ms",
           SlowFrameBudget);
    Report(fmt::format("Frame {}, without drawing", where), Percentile(&Frame::withoutDrawing, 0.5),
           "ms", FrameWithoutDrawingBudget);
}

} // namespace DevTool
