#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace OrbPackage::Climbing {

/// Where the first number in a catalogue id stands in `order`; nothing when it is not there.
std::optional<int> PlaceOfIdNumber(std::string_view id, std::span<const int> order);

} // namespace OrbPackage::Climbing
