/*
 * Turns objects towards a camera on each update, and sizes a sprite to a camera's view once on
 * enabling, so a later change of aspect or field of view needs another enabling.
 */
#include "framework/ui/effects/CameraFacing.h"

#include "engine/content/TypeBuilder.h"
#include "engine/platform/Screen.h"

namespace OrbPackage {

void FaceToCam::Describe(Engine::TypeBuilder<FaceToCam>& type)
{
    type.Field("camAnchor", &FaceToCam::_camAnchor);
    type.Field("targetAnchor", &FaceToCam::_targetAnchor);
    type.Field("activeRange", &FaceToCam::_activeRange);
    type.Method("SetCamAnchor", &FaceToCam::SetCamAnchor);
    type.Method("LookAtCam", &FaceToCam::LookAtCam);
}

void FaceToCam::OnCreated()
{
    // This list is fixed here: children added later are turned by LookAtCam, which reads the live
    // children, but not by OnUpdate.
    for (const Engine::SceneObject* child : Anchor().Children())
        _targetRenderer.push_back(child->Get<Engine::Renderer>());
}

void FaceToCam::OnUpdate(float, float, float, float)
{
    if (!_camAnchor || !_camAnchor->IsActive())
        return;
    for (const Engine::Renderer* renderer : _targetRenderer) {
        if (!renderer || !renderer->IsVisible())
            continue;
        const float distance = glm::distance(renderer->Owner().Position(), _camAnchor->Position());
        if (_activeRange <= 0 || distance <= _activeRange)
            Turn(renderer->Owner());
    }
}

void FaceToCam::LookAtCam()
{
    if (_camAnchor)
        for (Engine::SceneObject* child : Anchor().Children())
            Turn(*child);
}

void FaceToCam::Turn(Engine::SceneObject& object) const
{
    const Engine::Vec3 camera = _camAnchor->Position();
    // Aiming at the object's own height keeps it upright: from (0, 1, 0) with the camera at (3, 5,
    // 4), it looks at (3, 1, 4).
    object.LookAt({camera.x, object.Position().y, camera.z});
}

void SpriteFitToCam::Describe(Engine::TypeBuilder<SpriteFitToCam>& type)
{
    type.Field("_cam", &SpriteFitToCam::_cam);
    type.Field("_sprite", &SpriteFitToCam::_sprite);
    type.Field("_multiply", &SpriteFitToCam::_multiply);
}

void SpriteFitToCam::OnEnabled()
{
    const float distance = std::abs(_sprite->Owner().LocalPosition().z);
    // Half the angle gives half the view's height: at distance 10 and 60 degrees that is about
    // 5.77, and a factor of 2 makes it 11.5.
    const float height =
        distance * std::tan(_cam->FieldOfView() / 2 * Engine::DegToRad) * _multiply;
    _sprite->SetSize({height * Engine::Screen::Aspect(), height});
}

} // namespace OrbPackage
