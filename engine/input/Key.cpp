/*
 * Turns a written key name into a Key, trying the two aliases before the enumerator names; "Count"
 * is not among the names given to ENGINE_ENUM, so it finds nothing.
 */
#include "engine/input/Key.h"

#include "engine/content/TypeBuilder.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

bool SameLetters(std::string_view a, std::string_view b)
{
    // The unsigned char parameters matter, as tolower is undefined for the negative values that a
    // plain char may hold.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

std::optional<Key> FindKey(std::string_view name)
{
    if (SameLetters(name, "Escape"))
        return Key::Back;
    if (SameLetters(name, "Return"))
        return Key::Enter;
    for (const Enumerator& key : TypeOf<Key>().enumerators) {
        if (SameLetters(name, key.name))
            return static_cast<Key>(key.value);
    }
    return std::nullopt;
}

} // namespace Engine
