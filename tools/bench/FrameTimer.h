#pragma once

#include <vector>

namespace DevTool {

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

private:
    bool _isDrawing = true;
    Frame _latest;
    std::vector<Frame> _kept;
};

} // namespace DevTool
