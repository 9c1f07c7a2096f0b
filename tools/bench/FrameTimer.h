#pragma once

#include <string_view>
#include <vector>

namespace DevTool {

/// For a frame of the busiest screen of each mode, of a map and of the wardrobe, in milliseconds.
inline constexpr double FrameBudget = 6;
inline constexpr double SlowFrameBudget = 14;
inline constexpr double FrameWithoutDrawingBudget = 0.25;

/// Runs frames as a window would, each drawn to its end before the next begins, and times them.
class FrameTimer {
public:
    /// In milliseconds.
    struct Frame {
        double whole = 0;
        double withoutDrawing = 0;
        /// Processor time, which other work on the machine disturbs far less.
        double onMainThread = 0;
        double onAllThreads = 0;
    };

    void RunFrame();
    void SetDrawing(bool isDrawing) { _isDrawing = isDrawing; }

    const Frame& Latest() const { return _latest; }
    /// Counts the latest frame in the figures.
    void KeepLatest() { _kept.push_back(_latest); }
    std::size_t KeptCount() const { return _kept.size(); }
    void ForgetKept() { _kept.clear(); }

    /// The time that `share` of the kept frames do not exceed.
    double Percentile(double Frame::* time, double share) const;
    void ReportProcessorTime() const;
    /// The median frame with and without drawing, and the 99th percentile, beside their budgets.
    void ReportFrames(std::string_view where) const;

private:
    bool _isDrawing = true;
    Frame _latest;
    std::vector<Frame> _kept;
};

} // namespace DevTool
