/*
 * Aims the wrist bone at the forearm, then measures how far the two are twisted against each other
 * and turns the twist bone by a share of that angle.
 */
#include "game/play/rig/Wrist.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void Wrist::Describe(Engine::TypeBuilder<Wrist>& type)
{
    type.Field("_bone", &Wrist::_bone);
    type.Field("_up", &Wrist::_up);
    type.Field("_forearm", &Wrist::_forearm);
    type.Field("_rotOffset", &Wrist::_rotOffset);
    type.Field("_forearmTwist", &Wrist::_forearmTwist);
    type.Field("_twistOffset", &Wrist::_twistOffset);
    type.Field("_twistRatio", &Wrist::_twistRatio);
}

void Wrist::Twist(bool isGeneric) const
{
    if (!_bone)
        return;
    _bone->LookAt(_forearm->Position(), _up->Position());
    _bone->SetLocalRotation(_bone->LocalRotation() * Engine::FromEuler(_rotOffset));
    if (!_forearmTwist)
        return;

    const float twist =
        _twistOffset + Engine::SignedAngle(_bone->Up(), _forearm->Up(), _forearm->Right());
    // DeltaAngle wraps the angle to half a turn either way before the share is taken: at 350
    // degrees and a ratio of 0.5 the bone turns by -5, not 175.
    const Engine::Quat share =
        Engine::AngleAxis(_twistRatio * Engine::DeltaAngle(0, twist), Engine::Axis::Right);
    _forearmTwist->SetLocalRotation(isGeneric ? share : _forearm->LocalRotation() * share);
}

} // namespace OrbPackage::Climbing
