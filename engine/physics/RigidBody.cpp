#include "engine/physics/RigidBody.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/RunningList.h"

namespace Engine {
namespace {

const Vec3 Gravity{0, -9.81f, 0};
constexpr float FastestSpinRadiansPerSecond = 7;

RunningList<RigidBody> running;

} // namespace

void RigidBody::Describe(TypeBuilder<RigidBody>& type)
{
    type.Field("mass", &RigidBody::_mass);
    type.Field("drag", &RigidBody::_drag);
    type.Field("spinDrag", &RigidBody::_spinDrag);
    type.Field("gravity", &RigidBody::_usesGravity);
    type.Field("kinematic", &RigidBody::_isKinematic);
}

std::string RigidBody::FindContentProblem() const
{
    return _mass > 0 ? "" : "a body's mass must be above 0";
}

void RigidBody::SetKinematic(bool isKinematic)
{
    _isKinematic = isKinematic;
    if (isKinematic)
        _velocity = _angularVelocity = {};
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius)
{
    if (_isKinematic)
        return;
    const Collider* collider = Owner().Get<Collider>();
    const Vec3 away = (collider ? collider->Volume().center : Owner().Position()) - center;
    // Half way to the radius the share is 0.5, so a force of 100 gives a unit mass a speed of 1.
    const float share = 1 - InverseLerp(0, radius, glm::length(away));
    // At the very centre there is no direction to push in, so up is chosen.
    const Vec3 direction = away == Vec3() ? Axis::Up : Normalized(away);
    _velocity += direction * (force * share * Clock::FixedDeltaTime / _mass);
}

void RigidBody::AddTorque(Vec3 torque)
{
    if (!_isKinematic)
        _angularVelocity += torque * (Clock::FixedDeltaTime / _mass);
}

bool RigidBody::LaunchAll(float deltaTime)
{
    bool needsStep = false;
    // The |= does not short-circuit, so the remaining bodies are still launched once one needs a
    // step.
    running.ForEach([&](RigidBody& body) { needsStep |= body.Launch(deltaTime); });
    return needsStep;
}

void RigidBody::FollowAll()
{
    running.ForEach([](RigidBody& body) { body.Follow(); });
}

void RigidBody::OnEnabled()
{
    running.Add(this);
}

void RigidBody::OnDisabled()
{
    running.Remove(this);
    // Without this a body enabled again would go on with its old speed.
    _velocity = _angularVelocity = {};
    if (PhysicsBody* body = Body())
        body->SetMass(0);
}

PhysicsBody* RigidBody::Body() const
{
    const Collider* collider = Owner().Get<Collider>();
    return collider ? collider->_body.get() : nullptr;
}

void RigidBody::Accelerate(float deltaTime)
{
    if (_usesGravity)
        _velocity += Gravity * deltaTime;
    // Exponential decay gives the same damping however the time is cut into steps.
    _velocity *= std::exp(-_drag * deltaTime);

    const float fastestSpin = _isRotationFrozen ? 0 : FastestSpinRadiansPerSecond;
    // Stepping from zero towards the velocity limits its length and keeps its axis: 10 becomes 7,
    // and a frozen body gets 0.
    _angularVelocity = MoveTowards(Vec3(), _angularVelocity, fastestSpin);
    _angularVelocity *= std::exp(-_spinDrag * deltaTime);
}

void RigidBody::FlyFreely(float deltaTime)
{
    Owner().SetPosition(Owner().Position() + _velocity * deltaTime);
    const Vec3 axis = Normalized(_angularVelocity);
    if (axis == Vec3())
        return;
    const float degrees = glm::length(_angularVelocity) * deltaTime * RadToDeg;
    // The new turn stands on the left because the spin is about the world's axes.
    Owner().SetRotation(glm::normalize(AngleAxis(degrees, axis) * Owner().Rotation()));
}

bool RigidBody::Launch(float deltaTime)
{
    PhysicsBody* body = Body();
    if (body)
        body->SetMass(_isKinematic ? 0 : _mass);
    if (_isKinematic)
        return false;

    Accelerate(deltaTime);
    if (!body) {
        FlyFreely(deltaTime);
        return false;
    }
    body->Native().setAngularFactor(_isRotationFrozen ? 0 : 1);
    body->Native().setLinearVelocity(ToBullet(_velocity));
    body->Native().setAngularVelocity(ToBullet(_angularVelocity));
    return true;
}

void RigidBody::Follow()
{
    PhysicsBody* body = Body();
    if (!body || !body->IsDebris())
        return;

    const btRigidBody& native = body->Native();
    _velocity = FromBullet(native.getLinearVelocity());
    _angularVelocity = FromBullet(native.getAngularVelocity());

    const btQuaternion turn = native.getOrientation();
    Owner().SetRotation(Quat(turn.w(), turn.x(), turn.y(), turn.z()));
    // The turn is set first, so that this offset already includes it. With the collider's centre 1
    // above the object's origin, a Bullet centre at height 5 puts the object at 4.
    const Vec3 centerOffset = body->Source().Volume().center - Owner().Position();
    Owner().SetPosition(FromBullet(native.getCenterOfMassPosition()) - centerOffset);
}

} // namespace Engine
