#include "tools/bench/Figures.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <new>

#include <fmt/format.h>

namespace DevTool {
namespace {

thread_local long allocationCount = 0;

double MebibytesInStatus(std::string_view label)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kibibytes = 0; word == label && status >> kibibytes)
            return kibibytes / 1024;
    throw std::runtime_error("the system does not tell this process's memory");
}

} // namespace

void Report(std::string_view name, double value, std::string_view unit, double budget)
{
    fmt::print("{:<56} {:9.3f} {:<4} budget {}{}\n", name, value, unit, budget,
               value > budget ? "  OVER" : "");
    std::fflush(stdout);
}

double Percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

double ResidentMemory()
{
    return MebibytesInStatus("VmRSS:");
}

double PeakMemory()
{
    return MebibytesInStatus("VmHWM:");
}

long AllocationCount()
{
    return allocationCount;
}

} // namespace DevTool

#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size)
{
    ++DevTool::allocationCount;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}
#endif
