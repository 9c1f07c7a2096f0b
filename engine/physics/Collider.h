#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class Collider;
class PhysicsBody;

/// For a component beside a collider that wants to hear of overlaps. They are reported in fixed
/// steps, when one of the two colliders is a trigger and their layers meet.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every later step of the overlap.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Not called for a collider that was disabled or destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// A collider's volume in the world: a box, rounded by a radius. That also makes a sphere (no
/// extents) and a capsule (extents along y alone).
struct ColliderVolume {
    Vec3 center;
    Quat rotation;
    Vec3 extents;
    float radius = 0;

    bool Contains(Vec3 point) const;
};

/// A volume that follows its object, on its object's layer. Rays hit it, triggers notice it, and
/// debris bounces off it unless it is a trigger.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    Collider();
    ~Collider() override;

    /// In the object's own space.
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    virtual ColliderVolume Volume() const = 0;

    void OnFieldsWritten() override { MarkReshaped(); }

protected:
    /// The volume's place, with no size yet.
    ColliderVolume PlacedVolume() const;
    void MarkReshaped();

private:
    friend class RigidBody;

    void OnEnabled() override;
    void OnDisabled() override;

    Vec3 _center;
    bool _isTrigger = false;
    /// Exists while the collider is running.
    std::unique_ptr<PhysicsBody> _body;
};

/// `BoxCollider: {size: [0.5, 0.3, 0.4], center: [0, 0, 0], trigger: true}`
class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);
    ColliderVolume Volume() const override;

private:
    Vec3 _size{1};
};

/// `SphereCollider: {radius: 0.2}`
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    ColliderVolume Volume() const override;

private:
    float _radius = 0.5f;
};

/// `CapsuleCollider: {radius: 0.2, height: 1}`. It stands along y; the height includes both caps.
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    ColliderVolume Volume() const override;

private:
    float _radius = 0.5f;
    float _height = 2;
};

} // namespace Engine
