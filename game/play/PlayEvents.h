#pragma once

#include "framework/core/Observable.h"
#include "game/model/JudgeType.h"

#include <string>

namespace OrbPackage::Climbing {

/// What a climb has to tell the screens, which lie in the layer above it.
struct PlayEvents {
    /// A step of the player's was judged.
    static inline OrbAction<JudgeType> OnJudged;
    /// With the rival's name in the player's language.
    static inline OrbAction<std::string> OnRivalEliminated;
    /// The climb has come to what the tip of that name explains, such as "Fever".
    static inline OrbAction<std::string> OnTipDue;
};

} // namespace OrbPackage::Climbing
