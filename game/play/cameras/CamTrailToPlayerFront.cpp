/*
 * Copies the world position of the climber's pelvis bone to the component's own object, when
 * enabled and at each update, and leaves the rotation alone.
 */
#include "game/play/cameras/CamTrailToPlayerFront.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

void CamTrailToPlayerFront::Describe(Engine::TypeBuilder<CamTrailToPlayerFront>& type)
{
    type.Field("_target", &CamTrailToPlayerFront::_target);
}

void CamTrailToPlayerFront::Follow()
{
    // A target given by content is kept; without one, the search is repeated until the bone turns
    // up.
    if (!_target && PlayerState::Main && PlayerState::Main->_playerControl)
        _target = PlayerState::Main->_playerControl->GetBodyTransform()->FindChild(
            "Bip001/Bip001 Pelvis");
    if (_target)
        Owner().SetPosition(_target->Position());
}

} // namespace OrbPackage::Climbing
