#pragma once

#include "engine/content/Enum.h"

namespace OrbPackage::Climbing {

/// The six modes. The numbers are stored in the player record.
enum class GameType {
    Speed = 0,
    Match = 1,
    Infinity = 2,
    OnlineMatch = 3,
    Rhythm = 100,
    MyMusic = 101,
};
ENGINE_ENUM(GameType, Speed, Match, Infinity, OnlineMatch, Rhythm, MyMusic)

/// The wall follows a song, where the other modes climb columns.
constexpr bool IsRhythmic(GameType type)
{
    return type >= GameType::Rhythm;
}

} // namespace OrbPackage::Climbing
