#pragma once

#include <string>

namespace OrbPackage {
class MissionEntity;
}

/// What this game adds to the framework's missions.
namespace OrbPackage::Climbing::MissionExtension {

/// Pays the mission's reward once, and shows what its trophies unlock. False when the mission is
/// unknown, not begun or paid already.
bool GetReward(const std::string& id);
/// The description, with the number to reach.
std::string ToDescString(const MissionEntity& mission);

} // namespace OrbPackage::Climbing::MissionExtension
