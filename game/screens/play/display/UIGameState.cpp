/*
 * Runs the climb display with buttons laid out by side, a score and a fever gauge. Attach builds
 * on ClimbDisplay, then places the buttons, decides whether the switch button shows yet and
 * subscribes to the game and player events; Detach takes those subscriptions back. Updates go on
 * to ClimbDisplay only until the game ends.
 */
#include "game/screens/play/display/UIGameState.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

void UIGameState::Describe(Engine::TypeBuilder<UIGameState>& type)
{
    type.Field("_tOnlineMatchTotalEarnCoin", &UIGameState::_tOnlineMatchTotalEarnCoin);
    type.Field("_iFeverCombo", &UIGameState::_iFeverCombo);
    type.Field("_feverComboMaxStep", &UIGameState::_feverComboMaxStep);
    type.Field("_aBtnLeft", &UIGameState::_aBtnLeft);
    type.Field("_aBtnRight", &UIGameState::_aBtnRight);
    type.Field("_oBtnClimb", &UIGameState::_oBtnClimb);
    type.Field("_oBtnSwitch", &UIGameState::_oBtnSwitch);
    type.Field("_oSwitchSocket", &UIGameState::_oSwitchSocket);
}

void UIGameState::Attach()
{
    ClimbDisplay::Attach();
    PlaceButtons();
    // A player whose height is already above 0 gets the switch button at once; otherwise it stays
    // hidden until _onFirstSwitchHolderAppear fires.
    _oBtnSwitch->SetActive(PlayerState::Main->_climbHeigh.Value() > 0);
    GameState::Instance()->_onFirstSwitchHolderAppear.Add(this,
                                                          &UIGameState::OnFirstSwitchHolderAppear);

    // Set before subscribing, since UpdateFeverCombo divides by it.
    _fullFeverCombo = PrefClimb::Instance()->_feverModeReqStep.at(_feverComboMaxStep);
    PlayerState::Main->_feverCombo.Add(this, &UIGameState::UpdateFeverCombo);

    if (_tOnlineMatchTotalEarnCoin)
        _tOnlineMatchTotalEarnCoin->SetText(
            Engine::Format("<size=70%><sprite name=pC></size>{0:n0}",
                           UserData::Instance()->_totalOnlineMatchEarnedCoin));
}

void UIGameState::Detach()
{
    ClimbDisplay::Detach();
    GameState::Instance()->_onFirstSwitchHolderAppear.RemoveAllOf(this);
    PlayerState::Main->_feverCombo.RemoveAllOf(this);
}

void UIGameState::OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                           float currentRealTime)
{
    if (!GameState::Instance()->_isGameEnd)
        ClimbDisplay::OnUpdate(deltaTime, smoothDeltaTime, currentTime, currentRealTime);
}

void UIGameState::PlaceButtons()
{
    // SidesOf decides which marker is the climb side and which the switch side. Local positions
    // are copied, so the buttons and markers need parents that share a frame.
    const auto [climbPlace, switchPlace] = SidesOf(_aBtnLeft, _aBtnRight);
    _oBtnClimb->SetLocalPosition(climbPlace->LocalPosition());
    _oBtnSwitch->SetLocalPosition(switchPlace->LocalPosition());
    if (_oSwitchSocket)
        _oSwitchSocket->SetLocalPosition(switchPlace->LocalPosition());
}

void UIGameState::UpdateScore(int score)
{
    _tScore->SetText(Engine::Format("{0:n0}<size=50%>{1}</size>", score, Localization::Get("pts")));
}

void UIGameState::UpdateFeverCombo(int combo)
{
    // The gauge is optional, and the second check prevents a division by zero. With 40 as full, a
    // combo of 30 fills 0.75.
    if (_iFeverCombo && _fullFeverCombo > 0)
        _iFeverCombo->SetFillAmount(static_cast<float>(combo) /
                                    static_cast<float>(_fullFeverCombo));
}

} // namespace OrbPackage::Climbing
