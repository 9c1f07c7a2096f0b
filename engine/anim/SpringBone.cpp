#include "engine/anim/SpringBone.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/RunningList.h"

#include <cmath>

namespace Engine {
namespace {

/// A longer frame runs in slow motion, where the spring would overshoot without end.
constexpr float LongestStepSeconds = 1 / 25.0f;
/// For a chain of a single bone, which has no child to measure by.
constexpr float DefaultBoneLength = 0.2f;

RunningList<SpringBone> running;

} // namespace

void SpringBone::Describe(TypeBuilder<SpringBone>& type)
{
    type.Field("boneAxis", &SpringBone::_boneAxis);
    type.Field("stiffness", &SpringBone::_stiffness);
    type.Field("drag", &SpringBone::_drag);
    type.Field("gravity", &SpringBone::_gravity);
    type.Field("maxAngle", &SpringBone::_maxAngle);
}

void SpringBone::SimulateAll()
{
    const float deltaTime = std::min(Clock::DeltaTime(), LongestStepSeconds);
    running.ForEach([&](SpringBone& chain) { chain.Simulate(deltaTime); });
}

void SpringBone::OnCreated()
{
    float length = DefaultBoneLength;
    for (SceneObject* bone = &Owner(); bone;) {
        SceneObject* child = bone->ChildCount() > 0 ? bone->Child(0) : nullptr;
        if (child)
            length = glm::length(child->LocalPosition());
        _links.push_back({.bone = bone, .length = length});
        _override.Add(bone);
        bone = child;
    }
}

void SpringBone::OnEnabled()
{
    running.Add(this);
    _isAtRest = true;
}

void SpringBone::OnDisabled()
{
    running.Remove(this);
    _override.Begin();
}

void SpringBone::Simulate(float deltaTime)
{
    _override.Begin();
    Vec3 axis = Normalized(_boneAxis);
    for (Link& link : _links) {
        if (link.bone)
            Swing(link, std::exchange(axis, Axis::Up), deltaTime);
    }
    _override.End();
    _isAtRest = false;
}

void SpringBone::Swing(Link& link, Vec3 axis, float deltaTime) const
{
    const Vec3 root = link.bone->Position();
    const Vec3 rest = link.bone->PointToWorld(axis * link.length) - root;
    if (_isAtRest) {
        link.tip = root + rest;
        link.velocity = {};
    }

    link.velocity += ((root + rest - link.tip) * _stiffness + _gravity) * deltaTime;
    link.velocity *= std::exp(-_drag * deltaTime);
    const Vec3 free = link.tip + link.velocity * deltaTime - root;
    const Vec3 held = LimitedTurn(rest, free, _maxAngle) * rest;

    // Only the swing counts as speed: a tip that is dragged along by its bone is not thrown.
    const Vec3 along = Normalized(held);
    link.velocity -= along * glm::dot(link.velocity, along);
    link.tip = root + held;
    TurnInWorld(*link.bone, FromToRotation(link.bone->Up(), held));
}

} // namespace Engine
