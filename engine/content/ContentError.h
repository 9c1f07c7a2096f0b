#pragma once

#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace Engine {

struct ContentLocation {
    std::string file;
    int line = 1;
};

/// Something is wrong in a content file. The message reads "FILE:LINE: what".
class ContentError : public std::runtime_error {
public:
    ContentError(const ContentLocation& where, const std::string& what)
        : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + what)
    {}
};

/// For a `FindContentProblem`: why a number lies outside the range in which it means something,
/// or nothing when it is inside.
template <class T>
std::string RangeProblem(std::string_view name, T value, T lowest, T highest)
{
    if (value >= lowest && value <= highest)
        return {};
    return fmt::format("{} must be from {} to {}, not {}", name, lowest, highest, value);
}

} // namespace Engine
