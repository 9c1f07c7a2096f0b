#pragma once

#include "engine/base/Object.h"
#include "engine/content/Enum.h"

#include <string>

namespace OrbPackage::Climbing {

/// The numbers appear in stage and snippet text.
enum class HolderEventType {
    None = 0,
    WallCrack = 1,
    MoveHor = 2,
    ElecShock = 3,
    Crusher = 4,
    Crack = 5,
    RockFall = 100,
    TimeStamp = 200,
};
ENGINE_ENUM(HolderEventType, None, WallCrack, MoveHor, ElecShock, Crusher, Crack, RockFall,
            TimeStamp)

/// A hazard or a marker on a hold. Its kind gives the two arguments their meaning: the first is
/// the column of a RockFall, and the time in the song of a TimeStamp.
struct HolderEvent {
    /// An argument that leaves the choice to the game, such as "the climber's column".
    static constexpr float AnyValue = 100;
    static const HolderEvent zero;

    static void Describe(Engine::TypeBuilder<HolderEvent>& type);

    /// The kind's number and both arguments, separated by blanks.
    std::string ToFormattedString() const;
    /// A label in rich text for the stage editor.
    std::string ToShortString() const;

    bool operator==(const HolderEvent&) const = default;

    HolderEventType _type = HolderEventType::None;
    float _arg1 = 0;
    float _arg2 = 0;
};

} // namespace OrbPackage::Climbing
