/*
 * Sets the z of a spring bone's axis from a curve at each late update.
 */
#include "game/play/rig/ChaTailAnim.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void ChaTailAnim::Describe(Engine::TypeBuilder<ChaTailAnim>& type)
{
    type.Field("_sprintBone", &ChaTailAnim::_sprintBone);
    type.Field("_curve", &ChaTailAnim::_curve);
}

void ChaTailAnim::OnLateUpdate(float, float, float currentTime, float)
{
    // Starts from the present axis so that x and y are kept.
    Engine::Vec3 axis = _sprintBone->BoneAxis();
    axis.z = _curve.Evaluate(currentTime);
    _sprintBone->SetBoneAxis(axis);
}

} // namespace OrbPackage::Climbing
