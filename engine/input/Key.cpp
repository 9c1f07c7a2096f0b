#include "engine/input/Key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {
namespace {

// clang-format off
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> Names{
    "None", "Back", "Enter", "Space", "Tab", "Backspace", "Delete", "Home", "End",
    "Left", "Right", "Up", "Down",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Digit0", "Digit1", "Digit2", "Digit3", "Digit4",
    "Digit5", "Digit6", "Digit7", "Digit8", "Digit9"};
// clang-format on

bool SameLetters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

std::string_view KeyName(Key key)
{
    return Names.at(static_cast<std::size_t>(key));
}

std::optional<Key> FindKey(std::string_view name)
{
    if (SameLetters(name, "Escape"))
        return Key::Back;
    if (SameLetters(name, "Return"))
        return Key::Enter;
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (SameLetters(name, Names[i]))
            return static_cast<Key>(i);
    }
    return std::nullopt;
}

} // namespace Engine
