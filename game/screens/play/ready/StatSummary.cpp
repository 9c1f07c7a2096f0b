/*
 * Builds the climber's stat text from a table in which each row pairs a stat with a format.
 * Strength stands outside the table and is written first, whatever its value.
 */
#include "game/screens/play/ready/StatSummary.h"

#include "engine/base/Format.h"
#include "framework/services/localization/Localization.h"
#include "game/model/climb/PrefClimb.h"

namespace OrbPackage::Climbing {
namespace {

constexpr float Percent = 100;

struct StatLine {
    EffectType type;
    /// Takes the number, and the word for seconds.
    const char* pattern;
    // Turns a ratio into a percentage: a bonus of 0.15 times 100 is shown as +15%.
    float factor = 1;
    // With a standard of 1 and a total of 3, a line that sets this shows 3 instead of 2.
    bool showsTotal = false;
};

constexpr StatLine BonusLines[] = {
    {EffectType::LengthOfStunTime, "<sprite name=s1> {0:0.##}{1}\n"},
    {EffectType::ResistToShock, "<sprite name=s2> +{0}\n", 1, true},
    {EffectType::LengthOfFeverTime, "<sprite name=s3> +{0:0.##}{1}\n"},
    {EffectType::RatioOfCoin, "<sprite name=s4> +{0:0.##}%\n", Percent},
    {EffectType::RatioOfTrophy, "<sprite name=s7> +{0:0.##}%\n", Percent},
    {EffectType::RatioOfScore, "<sprite name=s5> +{0:0.##}%\n", Percent},
    {EffectType::ItemSlot, "<sprite name=s6> +{0}\n"},
};

} // namespace

std::string GetChaInfo(const PlayerState& climber)
{
    std::string text = Engine::Format("<sprite name=s0> {0:0.##}\n",
                                      climber.GetFinalStat(EffectType::Strength) * Percent);
    for (const StatLine& line : BonusLines) {
        const float total = climber.GetFinalStat(line.type);
        const float bonus = total - PrefClimb::Instance()->GetStandardStat(line.type);
        // The test is on the difference even for a line that shows the total.
        if (bonus != 0)
            text += Engine::Format(line.pattern, (line.showsTotal ? total : bonus) * line.factor,
                                   Localization::Get("sec"));
    }
    return text;
}

} // namespace OrbPackage::Climbing
