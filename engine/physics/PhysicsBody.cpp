#include "engine/physics/PhysicsBody.h"

#include "engine/base/Assert.h"

namespace Engine {
namespace {

constexpr float Bounciness = 0.5f;
/// Bullet needs every shape to have some size, also that of an object scaled to nothing.
constexpr float SmallestExtent = 1e-3f;

/// Only debris needs lasting pairs: rays and triggers ask for what they want.
struct DebrisFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override
    {
        const PhysicsBody& a = PhysicsBody::Of(first);
        const PhysicsBody& b = PhysicsBody::Of(second);
        return (a.IsDebris() || b.IsDebris()) && !a.Source().IsTrigger() &&
               !b.Source().IsTrigger() && a.OnLayer().Meets(b.OnLayer());
    }
};

/// Only debris makes lasting pairs, and little of it flies at once. A pool is written through when
/// it is made, so its whole size is memory held for the run; past it Bullet takes from the heap.
constexpr int PooledPairs = 256;

btDefaultCollisionConstructionInfo PoolSizes()
{
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = PooledPairs;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
    return sizes;
}

struct Simulation {
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    DebrisFilter filter;
    std::vector<PhysicsBody*> bodies;

    Simulation()
    {
        world.setGravity({0, 0, 0});
        world.setForceUpdateAllAabbs(false);
        world.getPairCache()->setOverlapFilterCallback(&filter);
    }
};

Simulation& TheSimulation()
{
    // Never freed: objects with static lifetimes may still have colliders in it.
    static Simulation& simulation = *new Simulation;
    return simulation;
}

} // namespace

btDiscreteDynamicsWorld& PhysicsBody::World()
{
    return TheSimulation().world;
}

const std::vector<PhysicsBody*>& PhysicsBody::All()
{
    return TheSimulation().bodies;
}

PhysicsBody& PhysicsBody::Of(const btCollisionObject* object)
{
    ENGINE_ASSERT(object && object->getUserPointer());
    return *static_cast<PhysicsBody*>(object->getUserPointer());
}

PhysicsBody& PhysicsBody::Of(const btBroadphaseProxy* proxy)
{
    ENGINE_ASSERT(proxy && proxy->m_clientObject);
    return Of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

PhysicsBody::PhysicsBody(Collider& collider) : _collider(collider)
{
    _native.setUserPointer(this);
    _native.setRestitution(Bounciness);
    TheSimulation().bodies.push_back(this);
}

PhysicsBody::~PhysicsBody()
{
    if (_native.isInWorld())
        World().removeRigidBody(&_native);
    const std::size_t removed = std::erase(TheSimulation().bodies, this);
    ENGINE_ASSERT(removed == 1);
}

void PhysicsBody::Sync()
{
    const std::uint32_t version = _collider.Owner().PlacementVersion();
    if (_syncedVersion == version)
        return;

    const ColliderVolume old = std::exchange(_volume, _collider.Volume());
    const Quat& turn = _volume.rotation;
    _native.setCenterOfMassTransform(
        btTransform({turn.x, turn.y, turn.z, turn.w}, ToBullet(_volume.center)));
    if (!_syncedVersion || old.extents != _volume.extents || old.radius != _volume.radius)
        Rebuild();
    else
        World().updateSingleAabb(&_native);
    _syncedVersion = version;
}

void PhysicsBody::SetMass(float mass)
{
    if (std::exchange(_mass, mass) != mass)
        MarkReshaped();
}

bool PhysicsBody::IsListenedTo()
{
    if (!_isListenedTo)
        _isListenedTo = _collider.Owner().Get<TriggerListener>() != nullptr;
    return *_isListenedTo;
}

btCollisionShape* PhysicsBody::MakeShape()
{
    if (_volume.radius <= 0)
        return &_shape.emplace<btBoxShape>(ToBullet(glm::max(_volume.extents, SmallestExtent)));
    if (_volume.extents.y <= 0)
        return &_shape.emplace<btSphereShape>(_volume.radius);
    return &_shape.emplace<btCapsuleShape>(_volume.radius, 2 * _volume.extents.y);
}

/// Bullet takes note of a shape, a mass and whom a body may hit when the body enters the world.
void PhysicsBody::Rebuild()
{
    if (_native.isInWorld())
        World().removeRigidBody(&_native);

    btCollisionShape* shape = MakeShape();
    btVector3 inertia;
    shape->calculateLocalInertia(_mass, inertia);
    _native.setCollisionShape(shape);
    _native.setMassProps(_mass, inertia);
    _native.updateInertiaTensor();
    _native.forceActivationState(IsDebris() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    World().addRigidBody(&_native);
}

} // namespace Engine
