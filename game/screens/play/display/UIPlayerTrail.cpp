/*
 * Moves a marker with the player's head on the canvas and switches its low power warning. The
 * position is worked out at every update, but the warning only when the power changes, so the
 * start of play does not refresh it by itself.
 */
#include "game/screens/play/display/UIPlayerTrail.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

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
    const Engine::SceneObject* head = avatar ? avatar->GetHeadTransform() : nullptr;
    if (!camera || !head)
        return;
    // Scaled by the canvas size, this becomes an anchored position: a head at viewport height 0.25
    // on a canvas 2000 high sits 500 below the middle, before the offset.
    const Engine::Vec2 fromMiddle = Engine::Vec2(camera->WorldToViewport(head->Position())) - 0.5f;
    _uiTarget->SetAnchoredPosition(
        fromMiddle * MenuManager::Instance()->mainMenuPanel->_CanvasSize.Get() + _uiOffset);
}

void UIPlayerTrail::OnPowerChange(float pow)
{
    const float penalty = PrefClimb::Instance()->_missPanaltyPower;
    // During the count the power is still that of the climb before.
    const bool isPlaying = GameState::Instance()->_isPlaying.Value();
    // With a penalty of 20 and a strength of 100, the warning is off at 21 and on at 20. A
    // strength of 20 or less would keep it on for the whole climb, so there it never shows.
    _oPowWarning->SetActive(isPlaying && PlayerState::Main->_finalStat.strength > penalty &&
                            pow <= penalty);
}

} // namespace OrbPackage::Climbing
