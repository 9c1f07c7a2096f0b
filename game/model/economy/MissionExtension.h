#pragma once

#include "game/model/GameType.h"
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace OrbPackage {
class MissionEntity;
}

/// What this game adds to the framework's missions.
namespace OrbPackage::Climbing::MissionExtension {

/// Pays the mission's reward once, and shows what its trophies unlock; `shown` runs after the last
/// notice, or at once when there is none. False when the mission is unknown, not begun or paid
/// already, and then nothing runs.
bool GetReward(const std::string& id, std::function<void()> shown = {});
/// The description, with the number to reach.
std::string ToDescString(const MissionEntity& mission);

} // namespace OrbPackage::Climbing::MissionExtension

/// Every mission id that code forms. The daily ones are numbered from 1; the one-time ones are
/// formed from the number in an area's id.
namespace OrbPackage::Climbing::MissionIds {

inline constexpr int DailyMissionCount = 10;

/// "missionD01" to "missionD10".
std::string Daily(int number);

/// For unlocking a Speed, Match or Infinity area; the other modes have none.
std::optional<std::string> ForUnlocking(std::string_view areaId, GameType type);
/// For an A on every regular stage of a rhythm area.
std::optional<std::string> ForTripleA(std::string_view areaId);

/// The first songs of a category have no such mission.
inline constexpr int FirstSongIndexWithTripleA = 3;

} // namespace OrbPackage::Climbing::MissionIds
