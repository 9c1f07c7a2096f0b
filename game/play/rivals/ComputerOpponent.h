#pragma once

#include "game/model/areas/AreaMatch.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

class GameState;
class RockFallControl;

/// Presses a rival's buttons at the pace of its AIVar. It never errs on a straight step. At a
/// switch it may press the wrong button, and it holds back while a rock would catch it in the
/// column that it is about to enter. Times are engine time.
class ComputerOpponent {
public:
    ComputerOpponent(const GameState& climb, PlayerState& rival, const AIVar& style,
                     float startTime);

    void Update(float time);

private:
    /// A hold that can be reached, or none.
    struct Reach {
        Holder* hold = nullptr;
        bool isRight = false;
    };

    Reach NextReach() const;
    Reach ReachAfter(const Reach& from) const;
    float StraightSeconds() const;
    float SwitchSeconds() const;

    int ChooseSwitchButton() const;
    bool IsSwitchUnderRock(const Reach& next) const;
    int CountStraightStepsAfter(Reach last) const;
    /// What fear takes from the seconds that it believes to have, and rashness adds to them.
    float MisjudgedSeconds() const;

    Engine::Handle<const GameState> _climb;
    Engine::Handle<PlayerState> _rival;
    AIVar _style;
    float _nextActionTime = 0;
};

} // namespace OrbPackage::Climbing
