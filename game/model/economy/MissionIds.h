#pragma once

#include "game/model/GameType.h"

#include <optional>
#include <string>
#include <string_view>

/// The ids of the one-time missions, which are formed from the number in an area's id.
namespace OrbPackage::Climbing::MissionIds {

/// For unlocking a Speed, Match or Infinity area; the other modes have none.
std::optional<std::string> ForUnlocking(std::string_view areaId, GameType type);
/// For an A on every regular stage of a rhythm area.
std::optional<std::string> ForTripleA(std::string_view areaId);

/// The first songs of a category have no such mission.
inline constexpr int FirstSongIndexWithTripleA = 3;

} // namespace OrbPackage::Climbing::MissionIds
