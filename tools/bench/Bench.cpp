/*
 * Runs the chosen benchmarks in table order, each in a forked child, and stops with an exception
 * at the first that fails. The parent makes the data folder, waits and reads the exit status,
 * while the child runs the engine and prints the figures.
 */
#include "tools/Subcommands.h"

#include "engine/base/Log.h"
#include "tools/TemporaryFolder.h"
#include "tools/bench/Benchmarks.h"

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace DevTool {
namespace {

struct Benchmark {
    std::string_view name;
    void (*run)(Engine::ApplicationOptions options);
};

constexpr Benchmark Benchmarks[] = {
    {"scene", BenchScene},       {"drawing", BenchDrawing},
    {"speed", BenchSpeed},       {"match", BenchMatch},
    {"fever", BenchFever},       {"online", BenchOnline},
    {"rhythm", BenchRhythm},     {"launch", BenchLaunch},
    {"modes", BenchModes},       {"tap", BenchTap},
    {"height", BenchHeight},     {"analysis", BenchAnalysis},
    {"save", BenchSave},         {"climbs", BenchClimbs},
    {"maps", BenchMaps},         {"musicScan", BenchMusicScan},
    {"wardrobe", BenchWardrobe},
};

/// The game keeps class-wide state, and memory is measured for a whole process.
void RunInOwnProcess(const Benchmark& benchmark, Engine::ApplicationOptions options)
{
    // Made before the fork and removed when the parent leaves this function, after its wait. The
    // child ends with _exit, which runs no destructors, so it does not remove the folder a second
    // time.
    const TemporaryFolder data;
    options.dataFolder = data.Path();
    const pid_t child = fork();
    if (child == 0) {
        try {
            benchmark.run(options);
        } catch (const std::exception& error) {
            Engine::Log::Error(error.what());
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    // The status is non-zero for an exit code of 1 and also for a child that a signal ended.
    if (child < 0 || waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error(fmt::format("the benchmark '{}' failed", benchmark.name));
}

} // namespace

void Bench(const Engine::ApplicationOptions& options, std::string_view only)
{
    // An unknown name throws before anything runs; an empty one selects the whole table.
    if (!only.empty() && std::ranges::count(Benchmarks, only, &Benchmark::name) == 0)
        throw std::runtime_error(fmt::format("there is no benchmark '{}'", only));
    for (const Benchmark& benchmark : Benchmarks)
        if (only.empty() || benchmark.name == only)
            RunInOwnProcess(benchmark, options);
}

} // namespace DevTool
