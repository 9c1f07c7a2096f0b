#pragma once

#include "game/play/rules/ClimberRules.h"

namespace OrbPackage::Climbing {

/// The rules of any climber on a column wall, player or rival: a step is judged by how soon it
/// follows the last, power drains with time, and a shock or a lost hold ends in a fall.
class ColumnRules : public ClimberRules {
public:
    void OnPlayerGetShock() override;
    /// Some hold broke or gave a shock; it matters if this climber hangs on it.
    void OnHolderDisable(Holder* holder);
    virtual void PlayerToFall() = 0;

protected:
    void Listen() override;
    void StopListening() override;

    static JudgeType Judge(bool success, float duration, float perfectSeconds);
    /// The points, the stun and the power that a wrong button costs.
    void SufferMiss(float voiceVolume = 0) const;
    /// One step up. True at the goal.
    bool Advance() const;
    /// Neither while the input is blocked nor in fever.
    void DrainPower(float deltaTime) const;
    /// False when there is no hold below to land on.
    bool StartFall() const;

private:
    void LosePowerAndFall();
    void ShowElectricShock() const;
};

} // namespace OrbPackage::Climbing
