/*
 * Draws what the climb has gained and follows the player's grade, head and power. The two counters
 * read GameState afresh in UpdateUI and hold no subscription, so a later gain shows only at the
 * next call. The grade and the trail subscribe to observed values while enabled and redraw in
 * their callbacks. The trail also moves its marker at every update.
 */
#include "game/screens/play/display/UIPlayerGains.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PlayerState.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

void UIPlayerCoinState::Describe(Engine::TypeBuilder<UIPlayerCoinState>& type)
{
    type.Field("_tCoin", &UIPlayerCoinState::_tCoin);
}

void UIPlayerCoinState::UpdateUI()
{
    _tCoin->SetText(Engine::Format("<sprite name=pC>{0:n0}", GameState::Instance()->_gainedCoin));
}

void UIPlayerTrophyState::Describe(Engine::TypeBuilder<UIPlayerTrophyState>& type)
{
    type.Field("_tTrophy", &UIPlayerTrophyState::_tTrophy);
}

void UIPlayerTrophyState::UpdateUI()
{
    _tTrophy->SetText(
        Engine::Format("<sprite name=pT>{0:n0}", GameState::Instance()->_gainedTrophy));
}

void UIPlayerGrade::Describe(Engine::TypeBuilder<UIPlayerGrade>& type)
{
    type.Field("_iGrade", &UIPlayerGrade::_iGrade);
    type.Field("_tGrade", &UIPlayerGrade::_tGrade);
    type.Field("_spritePrefix", &UIPlayerGrade::_spritePrefix);
}

void UIPlayerGrade::OnEnabled()
{
    UserData::Instance()->_playerGrade.Add(this, &UIPlayerGrade::UpdateGrade);
}

void UIPlayerGrade::OnDisabled()
{
    // The check lets the component be disabled when there is no UserData left to unsubscribe from.
    if (UserData* record = UserData::Instance())
        record->_playerGrade.RemoveAllOf(this);
}

void UIPlayerGrade::UpdateGrade(int val)
{
    if (_iGrade) {
        // The picture counts grades from 0 and the label from 1: a val of 4 picks the prefix
        // followed by 04 and writes 5.
        _iGrade->SetSprite(
            PrefClimb::Instance()->_atlas->Get(Engine::Format("{0}{1:00}", _spritePrefix, val)));
        _iGrade->SetNativeSize();
    }
    if (_tGrade)
        _tGrade->SetText(Engine::ToText(val + 1));
}

void UIPlayerTrail::Describe(Engine::TypeBuilder<UIPlayerTrail>& type)
{
    type.Field("_uiTarget", &UIPlayerTrail::_uiTarget);
    type.Field("_oPowWarning", &UIPlayerTrail::_oPowWarning);
    type.Field("_uiOffset", &UIPlayerTrail::_uiOffset);
}

void UIPlayerTrail::DoOnEnable()
{
    PlayerState::Main->_power.Add(this, &UIPlayerTrail::OnPowerChange);
}

void UIPlayerTrail::DoOnDisable()
{
    PlayerState::Main->_power.RemoveAllOf(this);
}

void UIPlayerTrail::OnUpdate(float, float, float, float)
{
    const Engine::Camera* camera = Engine::Camera::Main();
    const IPlayerControl* avatar = PlayerState::Main->_playerControl;
    // Without a camera, an avatar or a head, the marker stays where it was last put.
    const Engine::SceneObject* head = avatar ? avatar->GetHeadTransform() : nullptr;
    if (!camera || !head)
        return;
    // The viewport runs from 0 to 1, so taking off a half measures from the middle, where the
    // marker is anchored. On a canvas 1000 wide, a head at 0.75 lies 250 right of the middle,
    // before the offset.
    const Engine::Vec2 fromMiddle = Engine::Vec2(camera->WorldToViewport(head->Position())) - 0.5f;
    _uiTarget->SetAnchoredPosition(
        fromMiddle * MenuManager::Instance()->mainMenuPanel->_CanvasSize.Get() + _uiOffset);
}

void UIPlayerTrail::OnPowerChange(float pow)
{
    const float penalty = PrefClimb::Instance()->_missPanaltyPower;
    // During the count the power is still that of the climb before.
    const bool isPlaying = GameState::Instance()->_isPlaying.Value();
    _oPowWarning->SetActive(isPlaying && PlayerState::Main->_finalStat.strength > penalty &&
                            pow <= penalty);
}

} // namespace OrbPackage::Climbing
