#pragma once

#include "framework/core/Timer.h"
#include "game/model/GameType.h"

#include <string>
#include <vector>

/// The economy's rules that screens, state machines and the record's owner share. These change the
/// player record and leave saving to the caller.
namespace OrbPackage::Climbing::ToolsEconomy {

/// Readies the ladder's rung that waited for this timer, or announces the end of a time boost.
void OnCompleteTimer(const TimerEntity& timer);
void DayPassOfDailyMission(int passDay);
/// Refills an empty wheel on a later day than its last spin, once a climb has been played.
void CheckAndResetLuckWheelCount();
void CheckAndResetRandomBoxCount();
/// Opens the area's first stage and completes its mission. False when it was unlocked already.
bool UnlockArea(const std::string& id, GameType type);
/// Walks the trophy road as far as the balance reaches, and gives the ids that this unlocked.
std::vector<std::string> CheckTrophyAndUnlockItem();
/// Does nothing for an item of another kind, or a gift that has been taken.
void PayTrophyGiftOnce(const std::string& id);
/// "C", "B", "A" or "S" for 1 to 4; empty for any other number.
std::string IntGradeToString(int grade);

} // namespace OrbPackage::Climbing::ToolsEconomy
