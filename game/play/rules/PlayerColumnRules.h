#pragma once

#include "game/play/rules/ColumnRules.h"

namespace OrbPackage::Climbing {

/// What the player's rules on a column wall are in every mode: steps feed the fever combo, are
/// shown and voiced, and a fall with nothing to land on ends the climb.
class PlayerColumnRules : public ColumnRules {
public:
    void PlayerToFall() override;
    /// The player is out of power, or off the wall.
    virtual void GameOver() = 0;

protected:
    /// Everything that a judgement changes but the height.
    void BookStep(JudgeType judge) const;
    /// What fever makes of a step's points and of its power.
    virtual int FeverScoreFactor() const { return 1; }
    virtual float FeverPowerFactor() const { return 1; }

    /// Call it before the combo is lost.
    void LamentLongCombo() const;
    static void Win();
    void Lose() const;
};

} // namespace OrbPackage::Climbing
