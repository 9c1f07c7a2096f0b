/*
 * Eases one component's own stored position towards a target, and turns another about z to face
 * one.
 */
#include "game/play/props/PosFollow.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/TransformExtension.h"

namespace OrbPackage::Climbing {

void PosFollow::Describe(Engine::TypeBuilder<PosFollow>& type)
{
    type.Field("_target", &PosFollow::_target);
    type.Field("_lerpSpeed", &PosFollow::_lerpSpeed);
}

void PosFollow::DoOnEnable()
{
    // Starting on the target avoids a glide from a stale position.
    _lerpPos = _target->Position();
}

void PosFollow::OnUpdate(float deltaTime, float, float, float)
{
    // With speed 5 and a frame of 0.02 seconds, it covers a tenth of the gap.
    _lerpPos = Engine::Lerp(_lerpPos, _target->Position(), _lerpSpeed * deltaTime);
    Owner().SetPosition(_lerpPos);
}

void LookAtTargetZ::Describe(Engine::TypeBuilder<LookAtTargetZ>& type)
{
    type.Field("_target", &LookAtTargetZ::_target);
}

void LookAtTargetZ::OnUpdate(float, float, float, float)
{
    Owner().SetEuler({0, 0, Vector3Extension::Angle(_target->Position() - Owner().Position())});
}

} // namespace OrbPackage::Climbing
