/*
 * Answers ray casts, reports trigger overlaps and moves debris in one shared Bullet world. Before
 * that world is asked or stepped, SyncBodies brings the bodies on the wanted layers up to date.
 * For triggers, FindReports compares the new overlaps with those stored in the body, and Deliver
 * calls the listeners beside the collider once the search is over.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Clock.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>

namespace Engine::Physics {
namespace {

struct NearestHit final : btCollisionWorld::ClosestRayResultCallback {
    LayerMask layers;

    NearestHit(Vec3 from, Vec3 to, LayerMask layers)
        : ClosestRayResultCallback(ToBullet(from), ToBullet(to)), layers(layers)
    {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const PhysicsBody& body = PhysicsBody::Of(proxy);
        // Leaves out a collider that contains the ray's start, so that a ray cast from inside an
        // object can hit what lies beyond it.
        return layers.Contains(body.OnLayer()) &&
               !body.Source().Volume().Contains(FromBullet(m_rayFromWorld));
    }
};

/// Collects the colliders that one body overlaps.
struct OverlapSearch final : btCollisionWorld::ContactResultCallback {
    const PhysicsBody& self;
    std::vector<Handle<Collider>>& found;

    OverlapSearch(const PhysicsBody& self, std::vector<Handle<Collider>>& found)
        : self(self), found(found)
    {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const PhysicsBody& other = PhysicsBody::Of(proxy);
        return (self.Source().IsTrigger() || other.Source().IsTrigger()) &&
               self.OnLayer().Meets(other.OnLayer());
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int, const btCollisionObjectWrapper* second, int, int) override
    {
        const PhysicsBody& a = PhysicsBody::Of(first->getCollisionObject());
        const PhysicsBody& b = PhysicsBody::Of(second->getCollisionObject());
        const Handle<Collider> other = &(&a == &self ? b : a).Source();
        // Bullet calls this for each contact point, so a collider may come up several times. A
        // positive distance means that the two shapes are still apart.
        if (point.getDistance() <= 0 && std::ranges::count(found, other) == 0)
            found.push_back(other);
        return 0;
    }
};

// Holds handles, because an earlier callback may destroy a collider that a later report names.
struct Report {
    Handle<Collider> self;
    Handle<Collider> other;
    void (TriggerListener::*callback)(Collider&);
};

void SyncBodies(LayerMask layers)
{
    for (PhysicsBody* body : PhysicsBody::All()) {
        if (layers.Contains(body->OnLayer()))
            body->Sync();
    }
}

void FindReports(PhysicsBody& body, std::vector<Report>& reports)
{
    std::vector<Handle<Collider>> now;
    OverlapSearch search(body, now);
    PhysicsBody::World().contactTest(&body.Native(), search);

    // With A and B stored and B and C found now, this reports exit for A, stay for B and enter for
    // C.
    for (const Handle<Collider>& other : body.overlaps) {
        if (std::ranges::count(now, other) == 0)
            reports.push_back({&body.Source(), other, &TriggerListener::OnTriggerExit});
    }
    for (const Handle<Collider>& other : now) {
        const bool isNew = std::ranges::count(body.overlaps, other) == 0;
        const auto callback =
            isNew ? &TriggerListener::OnTriggerEnter : &TriggerListener::OnTriggerStay;
        reports.push_back({&body.Source(), other, callback});
    }
    body.overlaps = std::move(now);
}

/// Any callback may disable either collider, or add components.
void Deliver(const Report& report)
{
    const auto isRunning = [](const Collider* collider) {
        return collider && collider->IsRunning();
    };
    // An index survives growth of the component list, where an iterator might not.
    for (std::size_t i = 0; isRunning(report.self) && isRunning(report.other) &&
                            i < report.self->Owner().Components().size();
         ++i) {
        Component& component = *report.self->Owner().Components()[i];
        auto* listener = dynamic_cast<TriggerListener*>(&component);
        if (listener && component.IsRunning())
            (listener->*report.callback)(*report.other);
    }
}

} // namespace

std::optional<RayHit> CastRay(const Ray& ray, float maxDistance, LayerMask layers)
{
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (maxDistance <= 0 || unit.direction == Vec3())
        return std::nullopt;

    SyncBodies(layers);
    NearestHit nearest(unit.origin, unit.PointAt(maxDistance), layers);
    PhysicsBody::World().rayTest(nearest.m_rayFromWorld, nearest.m_rayToWorld, nearest);
    if (!nearest.hasHit())
        return std::nullopt;

    // The direction has length 1, so the hit fraction simply scales maxDistance: 0.25 of 20 is 5.
    const float distance = nearest.m_closestHitFraction * maxDistance;
    return RayHit{&PhysicsBody::Of(nearest.m_collisionObject).Source(), unit.PointAt(distance),
                  distance};
}

void ReportTriggers()
{
    // Without a listener, the sync and the contact tests are skipped.
    if (std::ranges::none_of(PhysicsBody::All(), &PhysicsBody::IsListenedTo))
        return;

    // Callbacks may enable or disable colliders, so they wait until the walk over the bodies is
    // done and the new overlaps are stored.
    std::vector<Report> reports;
    SyncBodies(LayerMask::Everything());
    for (PhysicsBody* body : PhysicsBody::All()) {
        if (body->IsListenedTo())
            FindReports(*body, reports);
    }
    for (const Report& report : reports)
        Deliver(report);
}

void MoveDebris()
{
    const float deltaTime = Clock::DeltaTime();
    if (deltaTime <= 0 || !RigidBody::LaunchAll(deltaTime))
        return;

    SyncBodies(LayerMask::Everything());
    // Rounding up keeps a step no longer than FixedDeltaTime: if that were 0.02, a frame of 0.05
    // would take 3 steps of about 0.0167.
    const int steps = CeilToInt(deltaTime / Clock::FixedDeltaTime);
    // With 0 as the substep limit, Bullet advances by the time given instead of splitting it into
    // fixed steps of its own.
    for (int step = 0; step < steps; ++step)
        PhysicsBody::World().stepSimulation(deltaTime / static_cast<float>(steps), 0);
    RigidBody::FollowAll();
}

} // namespace Engine::Physics
