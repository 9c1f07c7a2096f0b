/*
 * Pays mission rewards, words mission descriptions and forms mission ids. A reward passes through
 * a claim flag, then the wallet, then the trophy walk of ToolsEconomy, whose unlocked ids go to
 * the display. The id functions only build strings from a number, and return nullopt when a mode
 * or an area id gives no mission.
 */
#include "game/model/economy/MissionExtension.h"

#include "engine/base/Format.h"
#include "framework/core/meta/Mission.h"
#include "framework/core/meta/Wallet.h"
#include "framework/services/localization/Localization.h"
#include "game/model/Tools.h"

#include "game/model/economy/ToolsEconomy.h"
#include <cassert>

namespace OrbPackage::Climbing::MissionExtension {

bool GetReward(const std::string& id, std::function<void()> shown)
{
    const MissionEntity* mission = MissionEntity::Find(id);
    // SetRewardGetFlag both tests and makes the claim, so it has to come before the payment: a
    // second call for the same mission stops here.
    if (!mission || !Mission::SetRewardGetFlag(id))
        return false;
    Wallet::Instance()->AddCredit(mission->reward.goodCost);
    // The trophy walk runs while the arguments are evaluated, after the credit, so trophies just
    // paid already count.
    Tools::CheckAndDisplayUnlockItem(ToolsEconomy::CheckTrophyAndUnlockItem(), std::move(shown));
    return true;
}

std::string ToDescString(const MissionEntity& mission)
{
    const std::string text = Localization::Get(mission.descID);
    // A text with its own placeholder takes the number there. Otherwise the number is appended
    // from 2 up: a step count of 3 adds " (3)", and 1 adds nothing.
    if (Engine::Text::Contains(text, "{0}"))
        return Engine::Format(text, mission.completeStep);
    return mission.completeStep >= 2 ? text + Engine::Format(" ({0})", mission.completeStep) : text;
}

} // namespace OrbPackage::Climbing::MissionExtension

namespace OrbPackage::Climbing::MissionIds {

namespace {

constexpr size_t AreaNumberDigits = 2;

std::optional<std::string_view> UnlockPatternOf(GameType type)
{
    switch (type) {
    case GameType::Speed:
        return "missionOs{0:00}";
    case GameType::Match:
        return "missionOm{0:00}";
    case GameType::Infinity:
        return "missionOi{0:00}";
    default:
        return std::nullopt;
    }
}

} // namespace

std::string Daily(int number)
{
    // Builds with NDEBUG drop this check, so callers must keep to the range themselves.
    assert(number >= 1 && number <= DailyMissionCount);
    return Engine::Format("missionD{0:00}", number);
}

std::optional<std::string> ForUnlocking(std::string_view areaId, GameType type)
{
    const auto pattern = UnlockPatternOf(type);
    if (!pattern || areaId.size() < AreaNumberDigits)
        return std::nullopt;
    const auto number = Engine::ParseInt(areaId.substr(areaId.size() - AreaNumberDigits));
    if (!number)
        return std::nullopt;
    return Engine::Format(*pattern, *number - 1);
}

std::optional<std::string> ForTripleA(std::string_view areaId)
{
    std::string digits(areaId);
    // Digits from the whole id are joined, not just the last two.
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    const auto number = Engine::ParseInt(digits);
    if (!number)
        return std::nullopt;
    return Engine::Format("missionOr{0:00}", *number);
}

} // namespace OrbPackage::Climbing::MissionIds
