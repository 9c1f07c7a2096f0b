#pragma once

#include "framework/core/Timer.h"
#include "game/model/GameType.h"

#include <string>
#include <vector>

namespace OrbPackage::Climbing {

/// The economy's rules that screens, state machines and the record's owner share. These change the
/// player record and leave saving to the caller.
struct ToolsEconomy {
    /// Readies the ladder's rung that waited for this timer, or announces the end of a time boost.
    static void OnCompleteTimer(const TimerEntity& timer);
    static void DayPassOfDailyMission(int passDay);
    /// Refills an empty wheel on a later day than its last spin, once a climb has been played.
    static void CheckAndResetLuckWheelCount();
    static void CheckAndResetRandomBoxCount();
    /// Opens the area's first stage and completes its mission. False when it was unlocked already.
    static bool UnlockArea(const std::string& id, GameType type);
    /// Walks the trophy road as far as the balance reaches, and gives the ids that this unlocked.
    static std::vector<std::string> CheckTrophyAndUnlockItem();
    /// Does nothing for an item of another kind, or a gift that has been taken.
    static void PayTrophyGiftOnce(const std::string& id);
    /// "C", "B", "A" or "S" for 1 to 4; empty for any other number.
    static std::string IntGradeToString(int grade);
};

} // namespace OrbPackage::Climbing
