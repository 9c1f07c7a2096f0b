#include "framework/ui/effects/PathMove.h"

#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/effects/EffectRandom.h"

namespace OrbPackage {
namespace {

using Engine::Vec3;

Engine::Tween Loop(Engine::SceneObject& object, std::span<const Vec3> points, float seconds,
                   bool isRealTime)
{
    return Engine::Tweens::FollowPath(&object, points, seconds)
        .Eased(Engine::Ease::Linear)
        .InRealTime(isRealTime)
        .Looping();
}

} // namespace

void PathMove::Describe(Engine::TypeBuilder<PathMove>& type)
{
    type.Field("waypoint", &PathMove::_waypoint);
    type.Field("duration", &PathMove::_duration);
    type.Field("isRealtime", &PathMove::_isRealtime);
    type.Field("speedMultiplier", &PathMove::_speedMultiplier);
    type.Field("startWithEnable", &PathMove::_startWithEnable);
    type.Method("PlayTween", &PathMove::PlayTween);
    type.Method("PauseTween", &PathMove::PauseTween);
    type.Method("ChangeSpeedMultiplier", &PathMove::ChangeSpeedMultiplier);
    type.Method("ChangeDuration", &PathMove::ChangeDuration);
}

void PathMove::OnCreated()
{
    for (Vec3& point : _waypoint)
        point += Owner().LocalPosition();
}

void PathMove::OnEnabled()
{
    if (_startWithEnable)
        PlayTween();
}

void PathMove::PlayTween()
{
    if (_waypoint.empty())
        return;
    if (!_seq.IsAlive())
        _seq = Loop(Owner(), _waypoint, _duration / _speedMultiplier, _isRealtime);
    Owner().SetLocalPosition(_waypoint.front());
    _seq.Resume();
}

void PathMove::ChangeSpeedMultiplier(float multiplier)
{
    _speedMultiplier = multiplier;
    Rebuild();
}

void PathMove::ChangeDuration(float time)
{
    _duration = time;
    Rebuild();
}

void PathMove::Rebuild()
{
    const bool wasPlaying = _seq.IsPlaying();
    _seq.Kill();
    if (wasPlaying)
        PlayTween();
}

void HoverMove::Describe(Engine::TypeBuilder<HoverMove>& type)
{
    type.Field("hoverRange", &HoverMove::_hoverRange);
    type.Field("duration", &HoverMove::_duration);
    type.Field("pointNum", &HoverMove::_pointNum);
    type.Field("isRealtime", &HoverMove::_isRealtime);
    type.Field("startWithEnable", &HoverMove::_startWithEnable);
    type.Method("PlayTween", &HoverMove::PlayTween);
    type.Method("PauseTween", &HoverMove::PauseTween);
}

void HoverMove::OnCreated()
{
    _tween = Loop(Owner(), PickWaypoints(), _duration, _isRealtime);
    PauseTween();
}

void HoverMove::OnEnabled()
{
    if (_startWithEnable)
        PlayTween();
}

std::vector<Vec3> HoverMove::PickWaypoints() const
{
    // Leaving and returning along one line hides the joint of the loop.
    const Vec3 home = Owner().LocalPosition();
    const Vec3 lead = RandomSpread(_hoverRange) / 2.0f;
    std::vector<Vec3> points(std::max(_pointNum, 2), home);
    points[1] = home + lead;
    for (std::size_t i = 2; i + 2 < points.size(); ++i)
        points[i] = home + RandomSpread(_hoverRange);
    points[points.size() - 2] = home - lead;
    points.back() = home;
    return points;
}

} // namespace OrbPackage
