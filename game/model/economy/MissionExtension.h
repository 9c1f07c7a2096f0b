#pragma once

#include <functional>
#include <string>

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
