/*
 * Computes what an item adds to a stat and words it for the player. The text functions share
 * TextOf for localized names and ShownValue for scaling, while GetAdjustMagnitude works on the raw
 * magnitude. The type None gives empty text, except in ToString, which shows its name.
 */
#include "game/model/items/EffectOption.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"

#include <cmath>

namespace OrbPackage::Climbing {

namespace {

constexpr float Percent = 100;

/// Text keys are a prefix and the stat's name, as in "effStrength".
std::string TextOf(const std::string& prefix, EffectType type)
{
    // The result is used without a test, so each stat must also be listed in ENGINE_ENUM.
    const auto* stat = Engine::TypeOf<EffectType>().FindEnumerator(static_cast<int>(type));
    return Localization::Get(prefix + stat->name);
}

bool IsRatio(EffectType type)
{
    return type == EffectType::RatioOfCoin || type == EffectType::RatioOfScore ||
           type == EffectType::RatioOfTrophy;
}

/// The player sees ratios and strength in hundredths.
float ShownValue(const EffectOption& effect)
{
    const bool isScaled = IsRatio(effect.type) || effect.type == EffectType::Strength;
    return isScaled ? effect.magnitude * Percent : effect.magnitude;
}

} // namespace

const EffectOption EffectOption::None;

void EffectOption::Describe(Engine::TypeBuilder<EffectOption>& builder)
{
    builder.Field("type", &EffectOption::type);
    builder.Field("boostType", &EffectOption::boostType);
    builder.Field("magnitude", &EffectOption::magnitude);
}

// Returns only the addition, not the new total: a magnitude of 0.1 on a standard value of 50 gives
// 5 with AddPercent and 0.1 with Add.
float EffectOption::GetAdjustMagnitude(float originalValue) const
{
    switch (boostType) {
    case BoostType::Add:
        return magnitude;
    case BoostType::AddPercent:
        return magnitude * originalValue;
    }
    return 0;
}

std::string EffectOption::ToString() const
{
    // A space between the name and the value: in no language do the two read as one word.
    return type == EffectType::None ? TextOf("eff", type) : ToShortDesc();
}

std::string EffectOption::ToValueString() const
{
    if (type == EffectType::None)
        return "";
    // Ratios carry a fixed plus and a percent sign, so 0.2 reads "+20%". Other stats take their
    // sign from the value: Strength 0.05 reads "+5", and a stun time of -0.5 reads "-0.5".
    return Engine::Format(IsRatio(type) ? "+{0}%" : "{0:+0.##;-0.##}", ShownValue(*this));
}

std::string EffectOption::ToShortDesc() const
{
    if (type == EffectType::None)
        return "";
    return TextOf("eff", type) + " " + ToValueString();
}

std::string EffectOption::ToFullDesc(bool appendIcon) const
{
    if (type == EffectType::None)
        return "";
    // The stat's number picks the icon, so renumbering EffectType would change the pictures:
    // Strength gives "s0".
    const std::string icon =
        appendIcon ? Engine::Format("<sprite name=s{0}>", static_cast<int>(type)) : "";
    // The sentence says "shorter" itself.
    const float value =
        type == EffectType::LengthOfStunTime ? std::abs(magnitude) : ShownValue(*this);
    // The value goes in without a sign or percent mark, so the localized sentence has to supply
    // them.
    return icon + Engine::Format(TextOf("eff-desc-", type), value);
}

// Every stat is a float, even the slot count, so the float from GetAdjustMagnitude can be added to
// any of them.
void EffectStruct::Describe(Engine::TypeBuilder<EffectStruct>& type)
{
    type.Field("strength", &EffectStruct::strength);
    type.Field("lengthOfStunTime", &EffectStruct::lengthOfStunTime);
    type.Field("resistToShock", &EffectStruct::resistToShock);
    type.Field("lengthOfFeverTime", &EffectStruct::lengthOfFeverTime);
    type.Field("ratioOfCoin", &EffectStruct::ratioOfCoin);
    type.Field("ratioOfTrophy", &EffectStruct::ratioOfTrophy);
    type.Field("ratioOfScore", &EffectStruct::ratioOfScore);
    type.Field("itemSlot", &EffectStruct::itemSlot);
}

} // namespace OrbPackage::Climbing
