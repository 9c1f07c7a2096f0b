/*
 * Prints messages to the error stream; Info obeys an atomic flag that SetEnabled may flip from any
 * thread, while Error ignores it, so FailAssertion still reports its condition before it aborts.
 */
#include "engine/base/Log.h"

#include "engine/base/Assert.h"

#include <atomic>
#include <cstdlib>

#include <fmt/format.h>

namespace Engine::Log {
namespace {

std::atomic<bool> isEnabled = true;

} // namespace

void Info(std::string_view message)
{
    if (isEnabled)
        fmt::print(stderr, "{}\n", message);
}

void Error(std::string_view message)
{
    fmt::print(stderr, "{}\n", message);
}

void SetEnabled(bool enabled)
{
    isEnabled = enabled;
}

} // namespace Engine::Log

namespace Engine {

void FailAssertion(const char* condition, const char* file, int line)
{
    Log::Error(fmt::format("{}:{}: assertion failed: {}", file, line, condition));
    std::abort();
}

} // namespace Engine
