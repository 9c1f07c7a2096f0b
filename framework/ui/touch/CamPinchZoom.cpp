/*
 * Sets a camera's zoom each update, easing towards a requested value or else following two
 * touches. Both ways end in SetFOV, which writes the quantity that suits the camera's mode. A
 * second component keeps its camera enabled.
 */
#include "framework/ui/touch/CamPinchZoom.h"

#include "engine/content/TypeBuilder.h"
#include "engine/input/Input.h"

namespace OrbPackage {
namespace {

constexpr float ArrivalTolerance = 0.01f;

} // namespace

void CamPinchZoom::Describe(Engine::TypeBuilder<CamPinchZoom>& type)
{
    type.Field("fovRange", &CamPinchZoom::_fovRange);
    type.Field("othoSizeRange", &CamPinchZoom::_othoSizeRange);
    type.Field("perspectiveZoomSpeed", &CamPinchZoom::_perspectiveZoomSpeed);
    type.Field("orthoZoomSpeed", &CamPinchZoom::_orthoZoomSpeed);
    type.Field("cam", &CamPinchZoom::_cam);
    type.Field("forcedFovSpeed", &CamPinchZoom::_forcedFovSpeed);
    type.Method("SetFOV", &CamPinchZoom::SetFOV);
}

float CamPinchZoom::Zoom() const
{
    return _cam->IsOrthographic() ? _cam->OrthographicSize() : _cam->FieldOfView();
}

void CamPinchZoom::SetFOV(float fov, bool isAnimated)
{
    // An animated call only stores the target for later updates. As 0 means none, passing 0 ends a
    // running zoom.
    if (isAnimated)
        _forcedTargetFOV = fov;
    else if (_cam->IsOrthographic())
        _cam->SetOrthographicSize(fov);
    else
        _cam->SetFieldOfView(fov);
}

void CamPinchZoom::OnUpdate(float, float smoothDeltaTime, float, float)
{
    if (_forcedTargetFOV != 0)
        ApproachTarget(smoothDeltaTime);
    else if (!isPause)
        FollowFingers();
}

void CamPinchZoom::ApproachTarget(float seconds)
{
    // From 60 towards 40, speed 1 and 0.1 s give 58; steps shrink with the distance, so the
    // tolerance below decides arrival.
    SetFOV(Engine::Lerp(Zoom(), _forcedTargetFOV, _forcedFovSpeed * seconds), false);
    if (std::abs(Zoom() - _forcedTargetFOV) < ArrivalTolerance)
        _forcedTargetFOV = 0;
}

void CamPinchZoom::FollowFingers()
{
    const auto touches = Engine::Input::Touches();
    if (touches.size() != 2)
        return;
    const Engine::Vec2 gap = touches[0].position - touches[1].position;
    // Taking off the deltas restores the previous gap. A gap that shrank from 110 to 100 gives 10,
    // which at speed 0.5 adds 5 to the zoom value.
    const float closedBy =
        glm::length(gap - (touches[0].delta - touches[1].delta)) - glm::length(gap);
    const bool isFlat = _cam->IsOrthographic();
    const Range& range = isFlat ? _othoSizeRange : _fovRange;
    const float speed = isFlat ? _orthoZoomSpeed : _perspectiveZoomSpeed;
    SetFOV(Engine::Clamp(Zoom() + closedBy * speed, range.min, range.max), false);
}

void CamTargetTextureRendering::Describe(Engine::TypeBuilder<CamTargetTextureRendering>& type)
{
    type.Field("cam", &CamTargetTextureRendering::_cam);
}

} // namespace OrbPackage
