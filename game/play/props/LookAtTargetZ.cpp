/*
 * Sets the owner's z angle in each update from the direction to its target; x and y are reset to
 * zero each time.
 */
#include "game/play/props/LookAtTargetZ.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/VectorExtensions.h"

namespace OrbPackage::Climbing {

void LookAtTargetZ::Describe(Engine::TypeBuilder<LookAtTargetZ>& type)
{
    type.Field("_target", &LookAtTargetZ::_target);
}

void LookAtTargetZ::OnUpdate(float, float, float, float)
{
    Owner().SetEuler({0, 0, Vector3Extension::Angle(_target->Position() - Owner().Position())});
}

} // namespace OrbPackage::Climbing
