/*
 * Turns a judgement into everything the player gains, loses, sees and hears, and sends the events
 * that end the climb. BookStep is the centre, and its order matters because later parts read the
 * combo and fever that earlier ones change.
 */
#include "game/play/rules/PlayerColumnRules.h"

#include "framework/services/audio/Audio.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/play/PlayEvents.h"

namespace OrbPackage::Climbing {

namespace {

// A combo of 5 is dropped in silence; one of 6 is lamented.
constexpr int LongestUnlamentedCombo = 5;

} // namespace

void PlayerColumnRules::BookStep(JudgeType judge) const
{
    // Comes before the count below, which updates the combo. A miss has its own voice instead.
    if (judge == JudgeType::Good)
        LamentLongCombo();
    CountJudgement(judge);
    // Before the score, since the step that starts a fever is the first to profit from it.
    CountFeverCombo(judge);

    if (judge == JudgeType::Miss) {
        SufferMiss();
        Audio::PlayOneShot("gasps");
    } else {
        AddRatedScore(PointsFor(judge) * (IsFever() ? FeverScoreFactor() : 1));
        AddPower(PrefClimb::Instance()->_powIncreaseCorrect * (IsFever() ? FeverPowerFactor() : 1));
    }
    // Raised last, so that listeners find the score, combo and power already up to date.
    PlayEvents::OnJudged.Raise(judge);
}

void PlayerColumnRules::LamentLongCombo() const
{
    if (Climber()._combo.Value() > LongestUnlamentedCombo)
        Say("cutCombo");
}

void PlayerColumnRules::PlayerToFall()
{
    if (StartFall())
        Audio::PlayOneShot("banter");
    else
        GameOver();
}

void PlayerColumnRules::Win()
{
    // Set before the event, so that whatever handles it finds the stage cleared.
    GameState::Instance()->_stageIsClear = true;
    FsmEntity::SendEvent("CLEAR");
}

void PlayerColumnRules::Lose() const
{
    Audio::PlayOneShot("banter");
    Say("down");
    FsmEntity::SendEvent("GAMEOVER");
}

} // namespace OrbPackage::Climbing
