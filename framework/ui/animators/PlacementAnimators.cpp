/*
 * Turns time into a position, rotation, scale or size and writes it to the target. Apart from
 * SpinUpdatable, the classes get Animate from TimedUpdatable::OnUpdate with the seconds since
 * _startTime, and read their curves at that time multiplied by timeScale. Positions and angles are
 * added to an initial value, a scale is multiplied by one, and a size is written outright.
 * SpinUpdatable keeps no start time: each update adds a small turn to the rotation the target has.
 */
#include "framework/ui/animators/PlacementAnimators.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/util/TransformExtension.h"
#include "framework/ui/effects/Fragments.h"

namespace OrbPackage {
namespace {

using Engine::Lerp;
using Engine::Vec3;

constexpr float DegreesPerTurn = 360;

} // namespace

void LocalPosUpdatable::Describe(Engine::TypeBuilder<LocalPosUpdatable>& type)
{
    type.Base<Targeting>();
    type.Field("initPositon", &LocalPosUpdatable::initPositon);
    type.Field("position0", &LocalPosUpdatable::position0);
    type.Field("position1", &LocalPosUpdatable::position1);
    type.Field("ignoreStartTime", &LocalPosUpdatable::ignoreStartTime);
    type.Field("shiftTime", &LocalPosUpdatable::shiftTime);
}

void LocalPosUpdatable::DoOnEnable()
{
    // The base call writes _startTime, so the reset must follow it. The reset also drops the delay
    // that isRandomStart adds.
    CurveUpdatable::DoOnEnable();
    if (ignoreStartTime)
        _startTime = 0;
}

void LocalPosUpdatable::Animate(float elapsed)
{
    // shiftTime and _pauseTime are unscaled seconds: with timeScale 2, shiftTime 0.5, elapsed 3
    // and _pauseTime 1 the curve is read at 5.
    const float share = animCurve.Evaluate(timeScale * (shiftTime + elapsed - _pauseTime));
    SetTarget().SetLocalPosition(initPositon + Lerp(position0, position1, share));
}

void LocalAnchorPosUpdatable::Describe(Engine::TypeBuilder<LocalAnchorPosUpdatable>& type)
{
    type.Base<Targeting>();
    type.Field("initPositon", &LocalAnchorPosUpdatable::initPositon);
    type.Field("position0", &LocalAnchorPosUpdatable::position0);
    type.Field("position1", &LocalAnchorPosUpdatable::position1);
}

void LocalAnchorPosUpdatable::SetIniPosition()
{
    // Takes in any offset Animate has already added, so a call in mid-movement shifts the whole
    // path.
    initPositon = RectTransformExtension::AnchoredPosition3D(&SetTarget());
}

void LocalAnchorPosUpdatable::Animate(float elapsed)
{
    // _pauseTime is not taken off here, so a pause does not hold back the place on the curve.
    const Vec3 offset = Lerp(position0, position1, animCurve.Evaluate(elapsed * timeScale));
    RectTransformExtension::SetAnchoredPosition3D(&SetTarget(), initPositon + offset);
}

void LocalRotUpdatable::Describe(Engine::TypeBuilder<LocalRotUpdatable>& type)
{
    type.Base<Targeting>();
    type.Field("initRot", &LocalRotUpdatable::initRot);
    type.Field("rot0", &LocalRotUpdatable::rot0);
    type.Field("rot1", &LocalRotUpdatable::rot1);
}

void LocalRotUpdatable::Animate(float elapsed)
{
    // Angles are blended one by one, not along the shortest arc: from 0 to 350 the target turns
    // 350 degrees forward, and from 0 to 720 it makes two turns.
    const float share = animCurve.Evaluate(timeScale * (elapsed - _pauseTime));
    SetTarget().SetLocalEuler(initRot + Lerp(rot0, rot1, share));
}

void AngleUpdatable::Describe(Engine::TypeBuilder<AngleUpdatable>& type)
{
    type.Base<Targeting>();
    type.Field("initRot", &AngleUpdatable::initRot);
    type.Field("xCurve", &AngleUpdatable::xCurve);
    type.Field("yCurve", &AngleUpdatable::yCurve);
    type.Field("zCurve", &AngleUpdatable::zCurve);
}

void AngleUpdatable::Animate(float elapsed)
{
    const float time = (elapsed - _pauseTime) * timeScale;
    // The curves give degrees, not shares: 90 from yCurve on an initRot.y of 30 makes 120.
    SetTarget().SetLocalEuler(
        initRot + Vec3(xCurve.Evaluate(time), yCurve.Evaluate(time), zCurve.Evaluate(time)));
}

void LocalScaleUpdatable::Describe(Engine::TypeBuilder<LocalScaleUpdatable>& type)
{
    type.Base<Targeting>();
    type.Field("initScale", &LocalScaleUpdatable::initScale);
    type.Field("scale0", &LocalScaleUpdatable::scale0);
    type.Field("scale1", &LocalScaleUpdatable::scale1);
}

void LocalScaleUpdatable::SetInitScale()
{
    SetTarget();
    initScale = Owner().LocalScale();
}

void LocalScaleUpdatable::SetInitScaleSelf()
{
    // Replaces an authored target too, so Animate scales the owner from then on.
    target = &Owner();
    SetInitScale();
}

void LocalScaleUpdatable::Animate(float elapsed)
{
    const float share = animCurve.Evaluate(timeScale * elapsed);
    // With scale0 1, scale1 1.5, a share of 0.5 and initScale 2, the result is 2.5.
    SetTarget().SetLocalScale(Lerp(scale0, scale1, share) * initScale);
}

void RectSizeUpdatable::Describe(Engine::TypeBuilder<RectSizeUpdatable>& type)
{
    type.Base<Targeting>();
    type.Field("scale0", &RectSizeUpdatable::scale0);
    type.Field("scale1", &RectSizeUpdatable::scale1);
}

void RectSizeUpdatable::Animate(float elapsed)
{
    SetTarget().SetSizeDelta(Lerp(scale0, scale1, animCurve.Evaluate(timeScale * elapsed)));
}

void SpinUpdatable::Describe(Engine::TypeBuilder<SpinUpdatable>& type)
{
    type.Base<Targeting>();
    type.Shorthand("speed");
    type.Field("speed", &SpinUpdatable::speed);
    type.Field("random", &SpinUpdatable::random);
    type.Field("speedScale", &SpinUpdatable::speedScale);
    type.Field("isRealtime", &SpinUpdatable::isRealtime);
}

void SpinUpdatable::OnStarted()
{
    SetTarget();
    // Later changes to speed or random have no effect until this runs again, while speedScale is
    // read at each update.
    _realRotationPerSecond = speed + RandomSpread(random);
}

void SpinUpdatable::OnUpdate(float, float smoothDeltaTime, float, float)
{
    // An empty target is not refilled here, so the spin stops and does not pass to the owner.
    if (!target)
        return;
    const float seconds = isRealtime ? Engine::Clock::RealDeltaTime() : smoothDeltaTime;
    // Half a turn a second over 0.02 seconds gives 0.5 * 0.02 * 360 = 3.6 degrees.
    const Vec3 degrees = _realRotationPerSecond * (seconds * DegreesPerTurn * speedScale);
    // Multiplying on the right turns about the target's own axes. Normalizing keeps rounding
    // errors from building up over many small turns.
    target->SetLocalRotation(glm::normalize(target->LocalRotation() * Engine::FromEuler(degrees)));
}

} // namespace OrbPackage
