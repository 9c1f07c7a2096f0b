#pragma once

#include "engine/content/Enum.h"

#include <optional>
#include <string_view>

namespace Engine {

/// The keys that the game knows. `Back` is a phone's back key, and Escape on a keyboard.
// clang-format off
enum class Key {
    None, Back, Enter, Space, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Count
};
ENGINE_ENUM(Key,
    None, Back, Enter, Space, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9)
// clang-format on

/// Ignores letter case, and takes "Escape" for `Back` and "Return" for `Enter`.
std::optional<Key> FindKey(std::string_view name);

} // namespace Engine
