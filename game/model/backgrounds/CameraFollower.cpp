/*
 * Copies the main camera's height to the object on each late frame. Its depth is kept, and its
 * sideways position too unless `_followsSideways` is set; with no main camera it stays put.
 */
#include "game/model/backgrounds/CameraFollower.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace OrbPackage::Climbing {

void CameraFollower::Describe(Engine::TypeBuilder<CameraFollower>& type)
{
    type.Field("_followsSideways", &CameraFollower::_followsSideways);
}

void CameraFollower::OnLateFrame()
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    const Engine::Vec3 eye = camera->Owner().Position();
    const Engine::Vec3 own = Owner().Position();
    Owner().SetPosition({_followsSideways ? eye.x : own.x, eye.y, own.z});
}

} // namespace OrbPackage::Climbing
