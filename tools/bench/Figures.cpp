/*
 * Gives the benchmarks their shared measuring tools: figures printed beside budgets, percentiles,
 * the memory that Linux reports for the process, and an mp3 made from a shipped song. It also
 * replaces the global operator new for the whole program when the address sanitizer is off, and
 * the counter kept there is what AllocationCount returns.
 */
#include "tools/bench/Figures.h"

#include "engine/audio/SoundReader.h"
#include "engine/content/Content.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <sndfile.h>
#include <vector>

#include <fmt/format.h>

namespace DevTool {
namespace {

// Each thread has its own count, so the increment needs no lock and the work of other threads is
// left out.
thread_local long allocationCount = 0;

double MebibytesInStatus(std::string_view label)
{
    std::ifstream status("/proc/self/status");
    // The label must match a whole word, colon included. The number after it is in KiB, so 2048
    // gives 2. A label that is missing or has no number after it ends in the exception.
    for (std::string word; status >> word;)
        if (double kibibytes = 0; word == label && status >> kibibytes)
            return kibibytes / 1024;
    throw std::runtime_error("the system does not tell this process's memory");
}

} // namespace

void Report(std::string_view name, double value, std::string_view unit, double budget)
{
    // A value over its budget is marked but fails nothing; one equal to it passes, which a budget
    // of 0 relies on.
    fmt::print("{:<56} {:9.3f} {:<4} budget {}{}\n", name, value, unit, budget,
               value > budget ? "  OVER" : "");
    // A benchmark's process ends with _exit, which does not write out stdio buffers, so an
    // unflushed line could be lost.
    std::fflush(stdout);
}

double Percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    // Rounds down to a real sample and does not interpolate: for 600 samples a share of 0.99 gives
    // 593.01 and picks index 593.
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

const Engine::AudioClip& ShippedSong()
{
    const auto* song = Engine::Content::Find<Engine::AudioClip>("Music/song01");
    if (!song)
        throw std::runtime_error("The content has no Music/song01 to analyse.");
    return *song;
}

void CopyAsMp3(const std::filesystem::path& from, const std::filesystem::path& to)
{
    Engine::SoundReader reader(from);
    SF_INFO format{.samplerate = reader.Format().framesPerSecond,
                   .channels = reader.Format().channels,
                   .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    // The file is closed on each way out, so it is complete once the function has returned.
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> mp3(sf_open(to.c_str(), SFM_WRITE, &format),
                                                            &sf_close);
    if (!mp3)
        throw Engine::SoundError(to, sf_strerror(nullptr));
    std::vector<float> buffer(Engine::SoundReader::BlockSamples);
    // An empty block marks the end of the sound. sf_write_float counts single samples over all
    // channels, as the block's size does.
    for (auto block = reader.Read(buffer); !block.empty(); block = reader.Read(buffer))
        sf_write_float(mp3.get(), block.data(), block.size());
}

} // namespace DevTool

#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size)
{
    ++DevTool::allocationCount;
    // A request for zero bytes still has to yield a non-null pointer, so it asks malloc for one
    // byte.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}
#endif
