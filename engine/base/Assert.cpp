/*
 * Logs the failed condition with its source position as an error, then ends the process with
 * abort.
 */
#include "engine/base/Assert.h"

#include "engine/base/Log.h"

#include <cstdlib>

#include <fmt/format.h>

namespace Engine {

void FailAssertion(const char* condition, const char* file, int line)
{
    Log::Error(fmt::format("{}:{}: assertion failed: {}", file, line, condition));
    std::abort();
}

} // namespace Engine
