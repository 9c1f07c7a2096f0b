#pragma once

#include "engine/audio/AudioClip.h"

#include <chrono>
#include <filesystem>
#include <string_view>
#include <vector>

namespace DevTool {

/// Prints a figure beside the most that it should be.
void Report(std::string_view name, double value, std::string_view unit, double budget);

template <class Work>
double Milliseconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

/// The value that `share` of the samples do not exceed.
double Percentile(std::vector<double> samples, double share);

template <class Work>
double MedianMilliseconds(int runs, Work work)
{
    std::vector<double> times(runs);
    for (double& time : times)
        time = Milliseconds(work);
    return Percentile(std::move(times), 0.5);
}

/// Of this process, in MiB.
double ResidentMemory();
double PeakMemory();

/// How often this thread has called operator new; always 0 under the sanitizers.
long AllocationCount();

// Players' songs are mp3 files, and the game holds none: benchmarks make one from a shipped song.

/// The first of the game's own songs.
const Engine::AudioClip& ShippedSong();
/// Writes the sound of `from` into a new mp3 file.
void CopyAsMp3(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace DevTool
