/*
 * Moves one marker for each climber along a bar and works out the player's place. Enabling reads
 * the goal and the number of climbers and resets the markers, so it must come before the first
 * update. Markers, eased fractions and PlayerState::list share one index, with the player at 0.
 */
#include "game/screens/play/display/UIVsProgress.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

void UIVsProgress::PlayerUI::Describe(Engine::TypeBuilder<PlayerUI>& type)
{
    type.Field("_anchor", &PlayerUI::_anchor);
    type.Field("_ui", &PlayerUI::_ui);
    type.Field("_retireMark", &PlayerUI::_retireMark);
}

void UIVsProgress::Describe(Engine::TypeBuilder<UIVsProgress>& type)
{
    type.Field("_playerUI", &UIVsProgress::_playerUI);
    type.Field("sliderPos", &UIVsProgress::_sliderPos);
    type.Field("_tPlace", &UIVsProgress::_tPlace);
    type.Field("_oLeading", &UIVsProgress::_oLeading);
}

void UIVsProgress::DoOnEnable()
{
    _goalStep = GameState::Instance()->GetGoalStep();
    _playerNum = static_cast<std::size_t>(GameState::Instance()->_playerNumber);
    // Has one entry for each marker, not each climber. OnUpdate indexes it unchecked, but only
    // after at() has tested the same index against the markers.
    _lerp.assign(_playerUI.size(), 0);
    for (std::size_t i = 0; i < _playerUI.size(); ++i) {
        _playerUI[i]._retireMark->SetActive(false);
        // Markers beyond the number of climbers are hidden.
        _playerUI[i]._anchor->SetActive(i < _playerNum);
    }
}

void UIVsProgress::OnUpdate(float deltaTime, float, float, float)
{
    constexpr float CatchUpPerSecond = 11;
    for (std::size_t i = 0; i < _playerNum; ++i) {
        const PlayerState& climber = *PlayerState::list.at(i);
        const PlayerUI& marker = _playerUI.at(i);
        // The mark is only ever switched on here; DoOnEnable clears it.
        if (climber._playerControl && climber._playerControl->IsRetire())
            marker._retireMark->SetActive(true);

        const float target = Engine::InverseLerp(0, static_cast<float>(_goalStep),
                                                 static_cast<float>(climber._playerUpStep.Value()));
        // Closes a share of the remaining gap, so the marker slows as it nears its target. At 0.02
        // seconds a frame the share is 0.22: from 0 towards 0.5, it first moves to 0.11.
        _lerp[i] = Engine::Lerp(_lerp[i], target, deltaTime * CatchUpPerSecond);
        marker._ui->SetPosition(
            Engine::Lerp(_sliderPos.at(0)->Position(), _sliderPos.at(1)->Position(), _lerp[i]));
    }
    ShowPlace();
}

void UIVsProgress::ShowPlace() const
{
    // Starts at first place and drops one for each rival still climbing who is strictly higher. If
    // the player is at step 10 and the rivals at 12, 10 and 8, the place is 2. A tie costs
    // nothing, and a retired rival no longer counts here, though the total after the slash still
    // includes them.
    int place = 1;
    for (std::size_t i = 1; i < _playerNum; ++i) {
        const PlayerState& rival = *PlayerState::list.at(i);
        if (!rival._isRetired &&
            rival._playerUpStep.Value() > PlayerState::Main->_playerUpStep.Value())
            ++place;
    }
    _tPlace->SetText(
        Engine::Format("{0}<size=55%>/{1}</size>", place, static_cast<int>(_playerNum)));
    _oLeading->SetActive(place == 1);
}

} // namespace OrbPackage::Climbing
