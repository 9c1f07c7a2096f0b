#pragma once

#include "engine/base/Object.h"
#include "engine/content/Enum.h"

#include <string>

namespace OrbPackage {

/// A climber's stats. The numbers name their inline icons.
enum class EffectType {
    Strength = 0,
    LengthOfStunTime = 1,
    ResistToShock = 2,
    LengthOfFeverTime = 3,
    RatioOfCoin = 4,
    RatioOfScore = 5,
    ItemSlot = 6,
    RatioOfTrophy = 7,
    None = 100,
};
ENGINE_ENUM(EffectType, Strength, LengthOfStunTime, ResistToShock, LengthOfFeverTime, RatioOfCoin,
            RatioOfScore, ItemSlot, RatioOfTrophy, None)

} // namespace OrbPackage

namespace OrbPackage::Climbing {

/// AddPercent adds a share of the standard value: 0.1 is a tenth.
enum class BoostType { Add, AddPercent };
ENGINE_ENUM(BoostType, Add, AddPercent)

/// What an item does to one stat.
struct EffectOption {
    static const EffectOption None;

    static void Describe(Engine::TypeBuilder<EffectOption>& builder);

    /// How much it adds to a stat whose standard value is `originalValue`.
    float GetAdjustMagnitude(float originalValue) const;

    /// The stat's name followed directly by the signed value.
    std::string ToString() const;
    std::string ToValueString() const;
    /// The name, a blank and the value.
    std::string ToShortDesc() const;
    /// A sentence in rich text.
    std::string ToFullDesc(bool appendIcon) const;

    bool operator==(const EffectOption&) const = default;

    EffectType type = EffectType::None;
    BoostType boostType = BoostType::Add;
    float magnitude = 0;
};

/// All eight stats of a climber.
struct EffectStruct {
    static void Describe(Engine::TypeBuilder<EffectStruct>& type);

    /// The power gauge's maximum.
    float strength = 0;
    /// Seconds stunned after a miss.
    float lengthOfStunTime = 0;
    /// Shocks absorbed without a fall.
    float resistToShock = 0;
    /// Seconds.
    float lengthOfFeverTime = 0;
    float ratioOfCoin = 0;
    float ratioOfTrophy = 0;
    float ratioOfScore = 0;
    /// Consumables that can be carried.
    float itemSlot = 0;
};

} // namespace OrbPackage::Climbing
