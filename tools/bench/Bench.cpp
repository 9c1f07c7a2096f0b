#include "tools/bench/Bench.h"

#include "tools/bench/AnalysisBenchmark.h"
#include "tools/bench/FrameBenchmark.h"
#include "tools/bench/SaveBenchmark.h"

namespace DevTool {

namespace {

struct Figure {
    const char* name;
    const char* unit;
    double budget;
    double (*measure)(Engine::ApplicationOptions options);
};

constexpr Figure Figures[] = {
    {"Full frame at 540x960, median", "ms", 8, MeasureFrame},
    {"Analysing a minute of an mp3", "ms", 200, MeasureAnalysisSpeed},
    {"Longest frame during an analysis", "ms", 33, MeasureAnalysisFrame},
    {"Writing and verifying a late-game save", "ms", 5, MeasureSave},
};

} // namespace

void Bench(const Engine::ApplicationOptions& options)
{
    for (const auto& [name, unit, budget, measure] : Figures) {
        const double value = measure(options);
        fmt::print("{:<44} {:8.2f} {:<3} budget {} {}{}\n", name, value, unit, budget, unit,
                   value > budget ? "  OVER" : "");
    }
}

} // namespace DevTool
