/*
 * Gives the collider shapes one common volume, worked out from the owner's placement on request.
 * OnEnabled makes the physics body and OnDisabled drops it; in between, the setters call
 * MarkReshaped to tell the body that its shape is out of date.
 */
#include "engine/physics/Collider.h"

#include "engine/content/TypeBuilder.h"
#include "engine/physics/PhysicsBody.h"

namespace Engine {

bool ColliderVolume::Contains(Vec3 point) const
{
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    // Clamping gives the nearest point of the unrounded box. With extents 1 and radius 0.5, local
    // (1.3, 0, 0) clamps to (1, 0, 0), and the distance 0.3 is inside.
    return glm::distance(local, glm::clamp(local, -extents, extents)) <= radius;
}

void Collider::Describe(TypeBuilder<Collider>& type)
{
    type.Field("center", &Collider::_center);
    type.Field("trigger", &Collider::_isTrigger);
}

// Defined here because the unique_ptr needs PhysicsBody to be a complete type.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetCenter(Vec3 center)
{
    _center = center;
    MarkReshaped();
}

void Collider::SetTrigger(bool isTrigger)
{
    _isTrigger = isTrigger;
    MarkReshaped();
}

ColliderVolume Collider::PlacedVolume() const
{
    return {.center = Owner().PointToWorld(_center), .rotation = Owner().Rotation()};
}

void Collider::MarkReshaped()
{
    if (_body)
        _body->MarkReshaped();
}

void Collider::OnEnabled()
{
    _body = std::make_unique<PhysicsBody>(*this);
}

void Collider::OnDisabled()
{
    _body.reset();
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type)
{
    type.Base<Collider>();
    type.Field("size", &BoxCollider::_size);
}

void BoxCollider::SetSize(Vec3 size)
{
    _size = size;
    MarkReshaped();
}

ColliderVolume BoxCollider::Volume() const
{
    ColliderVolume volume = PlacedVolume();
    // Extents are half sizes, and abs keeps them positive on a mirrored object: size 0.5 at scale
    // -2 gives 0.5.
    volume.extents = glm::abs(_size * Owner().WorldScale()) / 2.0f;
    return volume;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type)
{
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::_radius);
}

void SphereCollider::SetRadius(float radius)
{
    _radius = radius;
    MarkReshaped();
}

ColliderVolume SphereCollider::Volume() const
{
    const Vec3 scale = glm::abs(Owner().WorldScale());
    ColliderVolume volume = PlacedVolume();
    // The volume has a single radius, so under uneven scale the largest axis sets it.
    volume.radius = _radius * std::max({scale.x, scale.y, scale.z});
    return volume;
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type)
{
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::_radius);
    type.Field("height", &CapsuleCollider::_height);
}

void CapsuleCollider::SetRadius(float radius)
{
    _radius = radius;
    MarkReshaped();
}

ColliderVolume CapsuleCollider::Volume() const
{
    const Vec3 scale = glm::abs(Owner().WorldScale());
    ColliderVolume volume = PlacedVolume();
    volume.radius = _radius * std::max(scale.x, scale.z);
    // Half the height less one cap: height 2 and radius 0.5 leave 0.5. A height too small for both
    // caps leaves 0, which is a sphere.
    volume.extents.y = std::max(_height * scale.y / 2 - volume.radius, 0.0f);
    return volume;
}

} // namespace Engine
