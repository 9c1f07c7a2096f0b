/*
 * Carries the part of a climb on a column wall that does not depend on who climbs: judging,
 * stepping up, draining power and falling. A shock and a lost hold both end in LosePowerAndFall,
 * which takes the power and then calls the virtual PlayerToFall. StartFall does the common work of
 * a fall and reports whether there was one.
 */
#include "game/play/rules/ColumnRules.h"

#include "framework/core/data/ObjectDictionary.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/Height.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/wall/Holder.h"

namespace OrbPackage::Climbing {

namespace {

constexpr float SparksBelowHead = 0.3f;

} // namespace

void ColumnRules::Listen()
{
    ClimberRules::Listen();
    // The event is shared by the holds, so the handler itself has to sort out the one that this
    // climber hangs on.
    Holder::OnHolderDisable.Add(this, &ColumnRules::OnHolderDisable);
}

void ColumnRules::StopListening()
{
    ClimberRules::StopListening();
    Holder::OnHolderDisable.RemoveAllOf(this);
}

JudgeType ColumnRules::Judge(bool success, float duration, float perfectSeconds)
{
    if (!success)
        return JudgeType::Miss;
    // The limit itself is too late: with 0.3 seconds, a step after 0.29 is Perfect and one after
    // 0.3 is Good.
    return duration < perfectSeconds ? JudgeType::Perfect : JudgeType::Good;
}

void ColumnRules::SufferMiss(float voiceVolume) const
{
    AddScore(PointsFor(JudgeType::Miss));
    Stun();
    // Taken before the check below, so that a miss which empties the gauge is not voiced.
    AddPower(-PrefClimb::Instance()->_missPanaltyPower);
    if (!IsExhausted())
        Say("miss", voiceVolume);
}

bool ColumnRules::Advance() const
{
    PlayerState& climber = Climber();
    climber._playerUpStep.SetValue(climber._playerUpStep.Value() + 1);
    climber._climbHeigh.SetValue(climber._climbHeigh.Value() + MetresPerStep);
    // True one step short of the goal's number: with a goal step of 100, the 99th step up reaches
    // it.
    return climber._playerUpStep.Value() >= GameState::Instance()->GetGoalStep() - 1;
}

void ColumnRules::DrainPower(float deltaTime) const
{
    if (!Climber()._userInputIsBlocked && !IsFever())
        LosePower(PrefClimb::Instance()->_powDecreaseSpeed * deltaTime);
}

void ColumnRules::OnPlayerGetShock()
{
    if (GameState::Instance()->_isGameEnd)
        return;
    SufferShock();
    // A resisted shock has already cost the combo and the points, but the climber keeps the hold
    // and the power.
    if (ResistShock())
        Stun();
    else
        LosePowerAndFall();
}

void ColumnRules::OnHolderDisable(Holder* holder)
{
    const PlayerState& climber = Climber();
    // A climber already falling must not pay for a second fall.
    if (GameState::Instance()->_isGameEnd || climber._isRetired || climber._isFallState.Value())
        return;
    if (!climber._playerControl || climber._playerControl->CurrentHolder() != holder)
        return;
    if (holder->_property.IndexOf(HolderEventType::ElecShock) >= 0)
        ShowElectricShock();
    LosePowerAndFall();
}

void ColumnRules::LosePowerAndFall()
{
    // Unlike SufferMiss, this can leave the power below 0, which IsExhausted also counts as empty.
    LosePower(PrefClimb::Instance()->_missPanaltyPower);
    PlayerToFall();
}

bool ColumnRules::StartFall() const
{
    PlayerState& climber = Climber();
    // Nothing is changed when this fails, so the caller can still end the climb instead.
    if (!climber._playerControl->PlayerToFall())
        return false;
    climber._isFallState.SetValue(true);
    // This also stops DrainPower for as long as the block lasts.
    climber._userInputIsBlocked = true;
    return true;
}

void ColumnRules::ShowElectricShock() const
{
    const auto* sparks = ObjectDictionary::GetObject<Engine::SceneObject>("fElectric");
    if (!sparks)
        return;
    const IPlayerControl& avatar = *Climber()._playerControl;
    Engine::Instantiate(sparks, avatar.GetHeadTransform())
        ->SetLocalPosition({0, -SparksBelowHead, 0});
    Engine::Instantiate(sparks, avatar.CurrentHand() ? avatar.GetRighyHandTransform()
                                                     : avatar.GetLeftHandTransform());
}

} // namespace OrbPackage::Climbing
