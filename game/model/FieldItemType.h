#pragma once

#include "engine/content/Enum.h"

namespace OrbPackage::Climbing {

/// What lies on a hold. The numbers appear in stage text.
enum class FieldItemType {
    None = 0,
    Power = 1,
    Fever = 2,
    Coin = 3,
    RhythmGem = 4,
    Gem = 5,
    Trophy = 6,
    CheckPoint = 10,
};
ENGINE_ENUM(FieldItemType, None, Power, Fever, Coin, RhythmGem, Gem, Trophy, CheckPoint)

} // namespace OrbPackage::Climbing
