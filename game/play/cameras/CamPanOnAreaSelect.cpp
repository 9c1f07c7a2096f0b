/*
 * Turns drags of the finger into moves of `camMoveAnchor` over a rectangle of the ground. While a
 * touch lasts, its handlers place the anchor and keep a smoothed speed; after it ends, OnUpdate
 * spends that speed as coasting. Both go through Pan, which clamps the result. A forced target
 * takes over OnUpdate until it is reached, and its glide is not clamped. InitCamera has to come
 * before panning, because it sets the speeds and computes the static rectangles.
 */
#include "game/play/cameras/CamPanOnAreaSelect.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "framework/ui/menu/TutorialManager.h"
#include "framework/ui/touch/TouchHandler.h"

namespace OrbPackage::Climbing {

using Engine::Vec2;
using Engine::Vec3;

namespace {

constexpr float StandardPanSpeed = 10;
// Shares that are lost or gained each second.
constexpr float StandardDeceleration = 3 * StandardPanSpeed;
constexpr float SpeedSmoothing = 10;
constexpr float ArrivalDistance = 0.1f;

// Height passes through, and the point's z meets the rectangle's y. With x from -5 to 5 and z from
// 0 to 20, the point (7, 3, -2) becomes (5, 3, 0).
Vec3 ClampInto(const Engine::Rect& ground, Vec3 point)
{
    const Vec2 inside = glm::clamp(Vec2(point.x, point.z), ground.min, ground.Max());
    return {inside.x, point.y, inside.y};
}

} // namespace

void CamPanOnAreaSelect::Describe(Engine::TypeBuilder<CamPanOnAreaSelect>& type)
{
    type.Field("_area", &CamPanOnAreaSelect::_area);
    type.Field("_centerAnchor", &CamPanOnAreaSelect::_centerAnchor);
    type.Field("camMasterAnchor", &CamPanOnAreaSelect::camMasterAnchor);
    type.Field("camMoveAnchor", &CamPanOnAreaSelect::camMoveAnchor);
    type.Field("camDistAnchor", &CamPanOnAreaSelect::camDistAnchor);
    type.Field("cam", &CamPanOnAreaSelect::cam);
    type.Field("panSpeed", &CamPanOnAreaSelect::panSpeed);
    type.Field("deaccelSpeed", &CamPanOnAreaSelect::deaccelSpeed);
    type.Method("InitCamera", &CamPanOnAreaSelect::InitCamera);
    type.Method("UpdateCoverBG", &CamPanOnAreaSelect::UpdateCoverBG);
    type.Method("PausePanning", &CamPanOnAreaSelect::PausePanning);
    type.Method("ResumePanning", &CamPanOnAreaSelect::ResumePanning);
}

void CamPanOnAreaSelect::DoOnEnable()
{
    TouchHandler::OnTouchBegin.Add(this, &CamPanOnAreaSelect::OnTouchBegin);
    TouchHandler::OnTouchMove.Add(this, &CamPanOnAreaSelect::OnTouchMove);
    TouchHandler::OnTouchEnd.Add(this, &CamPanOnAreaSelect::OnTouchEnd);
    isForcesTargetMode = false;
}

void CamPanOnAreaSelect::DoOnDisable()
{
    TouchHandler::OnTouchBegin.RemoveAllOf(this);
    TouchHandler::OnTouchMove.RemoveAllOf(this);
    TouchHandler::OnTouchEnd.RemoveAllOf(this);
    // The flag is static, so enabling the component again does not bring panning back; InitCamera
    // or ResumePanning must.
    isEnable = false;
}

void CamPanOnAreaSelect::InitCamera()
{
    CamPanOnAreaSelect& camera = *Instance();
    isEnable = true;
    camera.panSpeed = StandardPanSpeed;
    camera.deaccelSpeed = StandardDeceleration;
    camera.UpdateCamArea();
}

void CamPanOnAreaSelect::UpdateCoverBG(bool isCover)
{
    if (Instance() && Instance()->cam)
        Instance()->cam->SetEnabled(!isCover);
}

void CamPanOnAreaSelect::UpdateCamArea()
{
    // Computed here and not in each frame, so a moved `_centerAnchor` needs this call again.
    fieldAlignedAreaRect = GetFieldAlignedAreaRect();
    camAlignedAreaRect = GetCamAlignedAreaRect();
}

Engine::Rect CamPanOnAreaSelect::GetFieldAlignedAreaRect() const
{
    const Vec3 corner = _centerAnchor->Position() - _area * 0.5f;
    return {{corner.x, corner.z}, {_area.x, _area.z}};
}

bool CamPanOnAreaSelect::MayPan()
{
    // A flag that is not set counts as 0 and allows panning; a value above 0 bars it.
    return isEnable && TutorialState::TryGetFlag("disablePan").value_or(0) <= 0;
}

void CamPanOnAreaSelect::OnTouchBegin(Vec2 pos)
{
    if (!MayPan())
        return;
    startPos = recentPos = pos;
    isPanControlled = true;
    lerpDeltaSpeed = {};
    camStartPos = camMoveAnchor->LocalPosition();
}

void CamPanOnAreaSelect::OnTouchMove(Vec2 pos)
{
    // The second test skips a touch that began while panning was barred, since it has no start to
    // measure from.
    if (!MayPan() || !isPanControlled)
        return;
    lerpDeltaSpeed =
        Engine::Lerp(lerpDeltaSpeed, pos - recentPos, SpeedSmoothing * Engine::Clock::DeltaTime());
    // The way is measured from the start of the touch, so a finger that has gone past an edge must
    // come back as far before the view leaves that edge.
    Pan(camStartPos, pos - startPos);
    recentPos = pos;
}

void CamPanOnAreaSelect::OnTouchEnd(Vec2 /*pos*/)
{
    isPanControlled = false;
}

void CamPanOnAreaSelect::ForcedTargetMove(Vec3 pos)
{
    forcedTargetPos = pos;
    isForcesTargetMode = true;
}

void CamPanOnAreaSelect::OnUpdate(float deltaTime, float smoothDeltaTime, float, float)
{
    if (isForcesTargetMode) {
        GlideToTarget(smoothDeltaTime);
    } else if (!isPanControlled && MayPan()) {
        // The speed is a way per frame, so Pan takes it without deltaTime. At the standard 30 and
        // 0.02 s, a speed of 0.01 drops to 0.004 and the anchor moves by 0.04.
        lerpDeltaSpeed = Engine::Lerp(lerpDeltaSpeed, Vec2(), deaccelSpeed * deltaTime);
        Pan(camMoveAnchor->LocalPosition(), lerpDeltaSpeed);
    }
}

void CamPanOnAreaSelect::GlideToTarget(float share)
{
    const Vec3 position = Engine::Lerp(camMoveAnchor->Position(), forcedTargetPos, share);
    // Easing by shares would never quite arrive, so within 0.1 the anchor is put on the target and
    // the mode ends.
    isForcesTargetMode = glm::distance(position, forcedTargetPos) >= ArrivalDistance;
    camMoveAnchor->SetPosition(isForcesTargetMode ? position : forcedTargetPos);
}

void CamPanOnAreaSelect::Pan(Vec3 from, Vec2 drag)
{
    camMoveAnchor->SetLocalPosition(from - Vec3(drag.x, 0, drag.y) * panSpeed);
    CamMoveClamp();
}

void CamPanOnAreaSelect::CamMoveClamp()
{
    // The place under the parent is limited first and the place in the world second, so the
    // world's limit has the last word.
    camMoveAnchor->SetLocalPosition(ClampInto(camAlignedAreaRect, camMoveAnchor->LocalPosition()));
    const Vec3 inside = ClampInto(fieldAlignedAreaRect, camMoveAnchor->Position());
    if (inside != camMoveAnchor->Position())
        camMoveAnchor->SetPosition(inside);
}

} // namespace OrbPackage::Climbing
