#pragma once

#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <optional>
#include <variant>

// Private to this folder, the only one that knows Bullet.

namespace Engine {

inline btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

/// A running collider's stand-in in Bullet's world. It is brought up to date only when asked.
class PhysicsBody {
public:
    static btDiscreteDynamicsWorld& World();
    /// In the order of enabling.
    static const std::vector<PhysicsBody*>& All();
    static PhysicsBody& Of(const btCollisionObject* object);
    static PhysicsBody& Of(const btBroadphaseProxy* proxy);

    explicit PhysicsBody(Collider& collider);
    PhysicsBody(const PhysicsBody&) = delete;
    ~PhysicsBody();

    Collider& Source() const { return _collider; }
    Layer OnLayer() const { return _collider.Owner().OnLayer(); }
    btRigidBody& Native() { return _native; }

    void MarkReshaped() { _syncedVersion.reset(); }
    /// Catches up with the collider's place and size.
    void Sync();
    /// 0 leaves the body to its object; with a mass, Bullet moves it.
    void SetMass(float mass);
    bool IsDebris() const { return _mass > 0; }

    /// Whether the object had a TriggerListener when this was first asked.
    bool IsListenedTo();
    /// As of the last fixed step; kept only for a body that is listened to.
    std::vector<Handle<Collider>> overlaps;

private:
    btCollisionShape* MakeShape();
    void Rebuild();

    Collider& _collider;
    ColliderVolume _volume;
    float _mass = 0;
    std::optional<std::uint32_t> _syncedVersion;
    std::optional<bool> _isListenedTo;
    std::variant<btEmptyShape, btBoxShape, btSphereShape, btCapsuleShape> _shape;
    btRigidBody _native{0, nullptr, &std::get<btEmptyShape>(_shape)};
};

} // namespace Engine
