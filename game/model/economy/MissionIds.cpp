/*
 * Forms one-time mission ids from area ids without touching any state. The unlocking id takes the
 * last two characters and a pattern chosen by mode, while the triple-A id takes every digit.
 */
#include "game/model/economy/MissionIds.h"

#include "engine/base/Format.h"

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

std::optional<std::string> ForUnlocking(std::string_view areaId, GameType type)
{
    const auto pattern = UnlockPatternOf(type);
    // The length test must precede the subtraction below, which would wrap around for a shorter id
    // and make substr throw.
    if (!pattern || areaId.size() < AreaNumberDigits)
        return std::nullopt;
    const auto number = Engine::ParseInt(areaId.substr(areaId.size() - AreaNumberDigits));
    if (!number)
        return std::nullopt;
    // Mission numbers run one behind area numbers: a Match id ending in "03" gives "missionOm02".
    return Engine::Format(*pattern, *number - 1);
}

std::optional<std::string> ForTripleA(std::string_view areaId)
{
    std::string digits(areaId);
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    const auto number = Engine::ParseInt(digits);
    if (!number)
        return std::nullopt;
    return Engine::Format("missionOr{0:00}", *number);
}

} // namespace OrbPackage::Climbing::MissionIds
