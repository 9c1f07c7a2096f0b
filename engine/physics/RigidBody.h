#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class PhysicsBody;

/// Debris: lets gravity and collisions move the object. It has the shape of the collider beside it;
/// without one it falls through everything. Code may still place the object at any time.
/// `RigidBody: {mass: 1, drag: 0, spinDrag: 0.05, gravity: true, kinematic: false}`
class RigidBody final : public Component {
public:
    static void Describe(TypeBuilder<RigidBody>& type);

    /// A kinematic body stands still and ignores forces.
    void SetKinematic(bool isKinematic);
    /// A frozen body keeps its turn, whatever hits it.
    void FreezeRotation(bool frozen) { _isRotationFrozen = frozen; }

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }
    /// Radians a second about the world's axes; no body spins faster than about once a second.
    void SetAngularVelocity(Vec3 velocity) { _angularVelocity = velocity; }

    /// Pushes away from `center` for one fixed step, with a force that fades to nothing at
    /// `radius`, or not at all when that is 0. A force of 100 gives a unit mass a speed of 2.
    void AddExplosionForce(float force, Vec3 center, float radius);
    /// Acts for one fixed step.
    void AddTorque(Vec3 torque);

    std::string FindContentProblem() const override;

    /// For Physics::MoveDebris, around the step. False when no body needs one.
    static bool LaunchAll(float deltaTime);
    static void FollowAll();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    PhysicsBody* Body() const;
    void Accelerate(float deltaTime);
    void FlyFreely(float deltaTime);
    bool Launch(float deltaTime);
    void Follow();

    float _mass = 1;
    float _drag = 0;
    float _spinDrag = 0.05f;
    bool _usesGravity = true;
    bool _isKinematic = false;
    bool _isRotationFrozen = false;
    Vec3 _velocity;
    Vec3 _angularVelocity;
};

} // namespace Engine
