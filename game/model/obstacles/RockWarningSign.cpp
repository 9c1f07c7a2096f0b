/*
 * Holds a warning at a set height on the screen, in its rock's column, until the falling rock
 * comes level with it.
 */
#include "game/model/obstacles/RockWarningSign.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace OrbPackage::Climbing {

void RockWarningSign::Describe(Engine::TypeBuilder<RockWarningSign>& type)
{
    type.Field("_screenHeight", &RockWarningSign::_screenHeight);
}

void RockWarningSign::OnLateFrame()
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    Engine::Vec3 place = Owner().Position();
    Engine::Vec3 onScreen = camera->WorldToViewport(place);
    onScreen.y = _screenHeight;
    place.y = camera->ViewportToWorld(onScreen).y;

    Owner().SetPosition(place);
    // Local height is measured from the rock: 4 units below it gives -4 and the sign stays.
    if (Owner().LocalPosition().y >= 0)
        Owner().SetActive(false);
}

} // namespace OrbPackage::Climbing
