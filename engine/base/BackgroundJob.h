#pragma once

#include "engine/base/Clock.h"

#include <chrono>
#include <future>
#include <stop_token>
#include <vector>

namespace Engine {

/// Work on a thread of its own, which the main thread asks about once a frame. The work takes a
/// `std::stop_token` and shares nothing with its owner. Destroying the job asks the work to stop,
/// and does not wait for it.
template <class Result>
class BackgroundJob {
public:
    template <class Work>
    explicit BackgroundJob(Work work)
        : _result(std::async(std::launch::async, std::move(work), _stop.get_token()))
    {}

    BackgroundJob(const BackgroundJob&) = delete;

    ~BackgroundJob()
    {
        static std::vector<std::future<Result>> abandoned;
        _stop.request_stop();
        std::erase_if(abandoned, &IsReady);
        if (_result.valid())
            abandoned.push_back(std::move(_result));
    }

    /// Never in the frame that started it. On a virtual clock always in the next one, however long
    /// Take then has to wait, so that a run does not depend on the speed of the machine.
    bool IsDone() const
    {
        return Clock::FrameCount() > _startFrame && (Clock::IsVirtual() || IsReady(_result));
    }

    /// Waits for the result, or throws what the work threw. Call it once.
    Result Take() { return _result.get(); }

private:
    static bool IsReady(const std::future<Result>& result)
    {
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    std::stop_source _stop;
    std::future<Result> _result;
    std::int64_t _startFrame = Clock::FrameCount();
};

} // namespace Engine
