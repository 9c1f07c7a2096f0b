#pragma once

#include "engine/base/Random.h"
#include "tools/bots/BotProfile.h"
#include "tools/bots/HazardWatch.h"

namespace DevTool {

/// Plays the modes that have a column wall. It climbs at its profile's pace, and holds back
/// wherever the next step would lead into a hazard.
class WallBot {
public:
    WallBot(const BotProfile& profile, std::uint32_t seed) : _profile(profile), _random(seed) {}

    /// What to press in the coming frame of play.
    BotButton Decide();

private:
    BotButton ChooseByLooking();
    float StepSeconds() const { return 1 / _profile.tapsPerSecond; }

    BotProfile _profile;
    Engine::Random _random;
    HazardWatch _watch;
    float _nextTapTime = 0;
};

} // namespace DevTool
