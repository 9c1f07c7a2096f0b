/*
 * Adapts the common climb display to songs. Attach puts the two buttons on their sides, locks the
 * lanes whose tips are still to come and listens for those tips; Detach stops listening. The
 * overrides supply the song's own score text, combo multiplier, strength marks and clock start.
 */
#include "game/screens/play/display/UIRhythmGameState.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

void UIRhythmGameState::Describe(Engine::TypeBuilder<UIRhythmGameState>& type)
{
    type.Field("_aScoreMulty", &UIRhythmGameState::_aScoreMulty);
    type.Field("_tScoreMulty", &UIRhythmGameState::_tScoreMulty);
    type.Field("_aLeft", &UIRhythmGameState::_aLeft);
    type.Field("_aRight", &UIRhythmGameState::_aRight);
    type.Field("_aBtnClimb", &UIRhythmGameState::_aBtnClimb);
    type.Field("_aBtnAction", &UIRhythmGameState::_aBtnAction);
    type.Field("_btnRhythm1", &UIRhythmGameState::_btnRhythm1);
    type.Field("_btnRhythm2", &UIRhythmGameState::_btnRhythm2);
}

void UIRhythmGameState::Attach()
{
    ClimbDisplay::Attach();
    // Cleared at each attach, or the clock would start from the beat of an earlier climb.
    _firstBeatTime = 0;
    const auto [climbPlace, actionPlace] = SidesOf(_aLeft, _aRight);
    _aBtnClimb->SetPosition(climbPlace->Position());
    _aBtnAction->SetPosition(actionPlace->Position());

    GameState& game = *GameState::Instance();
    // A tip time of 0 means there is no tip to wait for, so the lane is open at once. Any other
    // time locks it until OnTipActive brings its number.
    _btnRhythm1->SetInteractable(game._rhythmTipTime1 == 0);
    _btnRhythm2->SetInteractable(game._rhythmTipTime2 == 0);
    game._onTipActive.Add(this, &UIRhythmGameState::OnTipActive);
}

void UIRhythmGameState::Detach()
{
    ClimbDisplay::Detach();
    GameState::Instance()->_onTipActive.RemoveAllOf(this);
}

void UIRhythmGameState::UpdateScore(int score)
{
    _tScore->SetText(
        Engine::Format("{0:n0}<size=70%> {1}</size>", score, Localization::Get("pts")));
}

void UIRhythmGameState::UpdateCombo(int combo)
{
    ClimbDisplay::UpdateCombo(combo);
    const float multiplier = PrefClimb::Instance()->ComboMultiplier(combo);
    _aScoreMulty->SetActive(multiplier > 1);
    // The text is rewritten only while it shows, and without decimals.
    if (multiplier > 1)
        _tScoreMulty->SetText(Engine::Format("Score X {0:0}", multiplier));
}

bool UIRhythmGameState::IsWholeStrength(float fraction) const
{
    // Compares in thousandths, so a tiny remainder from float arithmetic still counts as whole:
    // 0.0004 rounds to 0 and passes, 0.002 gives 2 and does not.
    return Engine::RoundToInt(fraction * 1000) == 0;
}

int UIRhythmGameState::MarkLayerAt(float pow) const
{
    // Layers count from 0, and a whole number still belongs to the layer below it: 2.2 and 3 both
    // give 2, while 3.1 gives 3. A power of 0 gives -1.
    return Engine::CeilToInt(pow) - 1;
}

float UIRhythmGameState::ClockStartTime(const GameState&, float now)
{
    const IPlayerControl* avatar = PlayerState::Main->_playerControl;
    // The time is taken once, at the first call that finds a current play. Until then the result
    // is now itself, so the time elapsed since the start stays 0.
    if (_firstBeatTime == 0 && avatar && avatar->CurrentPlay())
        _firstBeatTime = now;
    return _firstBeatTime == 0 ? now : _firstBeatTime;
}

// Only ever unlocks. Numbers other than 1 and 2 are ignored.
void UIRhythmGameState::OnTipActive(int tipNum)
{
    if (tipNum == 1)
        _btnRhythm1->SetInteractable(true);
    else if (tipNum == 2)
        _btnRhythm2->SetInteractable(true);
}

} // namespace OrbPackage::Climbing
