#pragma once

namespace Engine {

[[noreturn]] void FailAssertion(const char* condition, const char* file, int line);

} // namespace Engine

/// States an invariant of our own code; checked in every build. Never for outside input.
#define ENGINE_ASSERT(condition)                                                                   \
    ((condition) ? void() : ::Engine::FailAssertion(#condition, __FILE_NAME__, __LINE__))
