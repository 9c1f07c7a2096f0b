/*
 * Finds the first run of digits in an id and returns where that number stands in the list:
 * "song12b" with {7, 12} gives 1.
 */
#include "game/model/IdNumber.h"

#include "engine/base/Format.h"

#include <algorithm>

namespace OrbPackage::Climbing {

std::optional<int> PlaceOfIdNumber(std::string_view id, std::span<const int> order)
{
    constexpr std::string_view Digits = "0123456789";
    // An id without digits becomes empty here, since npos is cut to its size.
    id.remove_prefix(std::min(id.find_first_of(Digits), id.size()));
    const std::optional<int> number = Engine::ParseInt(id.substr(0, id.find_first_not_of(Digits)));
    const auto place = std::ranges::find(order, number);
    if (place == order.end())
        return std::nullopt;
    return static_cast<int>(place - order.begin());
}

} // namespace OrbPackage::Climbing
