#pragma once

#include <stdexcept>
#include <string>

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

} // namespace Engine
