/*
 * Lets a solver start each frame without its own last result: Begin compares every bone with what
 * End noted and restores position or rotation only where it is unchanged.
 */
#include "engine/anim/PoseOverride.h"

namespace Engine {

void PoseOverride::Begin()
{
    for (Bone& bone : _bones) {
        if (!bone.object)
            continue;
        if (bone.object->LocalPosition() == bone.after.position)
            bone.object->SetLocalPosition(bone.before.position);
        if (bone.object->LocalRotation() == bone.after.rotation)
            bone.object->SetLocalRotation(bone.before.rotation);
        bone.before = bone.after = {bone.object->LocalPosition(), bone.object->LocalRotation()};
    }
}

void PoseOverride::End()
{
    for (Bone& bone : _bones) {
        if (bone.object)
            bone.after = {bone.object->LocalPosition(), bone.object->LocalRotation()};
    }
}

void TurnInWorld(SceneObject& bone, const Quat& turn)
{
    bone.SetRotation(glm::normalize(turn * bone.Rotation()));
}

Quat LimitedTurn(Vec3 from, Vec3 to, float degrees)
{
    // With 90 degrees between the directions and a limit of 30, the turn goes a third of the way.
    return Slerp(Quat(), FromToRotation(from, to), InverseLerp(0, AngleBetween(from, to), degrees));
}

} // namespace Engine
