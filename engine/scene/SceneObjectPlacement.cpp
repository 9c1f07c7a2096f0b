/*
 * Keeps placement as local values and composes the world matrix and rotation when they are read.
 * Writers store a local value and call MarkMoved, which flags the object and what lies below it;
 * WorldMatrix clears the flag once it has composed the object with its parent. A driver may own
 * the local position, so reads let it settle first and SetLocalPosition reports writes to it.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Component.h"

namespace Engine {

Vec3 SceneObject::LocalPosition() const
{
    if (_driver)
        _driver->Settle();
    return _localPosition;
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    _localPosition = position;
    MarkMoved();
    if (_driver)
        _driver->OnPositionWritten(position);
}

void SceneObject::DrivePosition(Vec3 localPosition)
{
    // A driver can call this while it settles without being called back, and an unchanged position
    // leaves the cached matrices below valid.
    if (std::exchange(_localPosition, localPosition) != localPosition)
        MarkMoved();
}

void SceneObject::SetLocalRotation(const Quat& rotation)
{
    _localRotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    _localScale = scale;
    MarkMoved();
}

Quat SceneObject::Rotation() const
{
    WorldMatrix();
    return _worldRotation;
}

Vec3 SceneObject::WorldScale() const
{
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->PointToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation)
{
    // With the parent turned 90 degrees about an axis and 120 asked for about the same one, 30 is
    // stored.
    SetLocalRotation(
        glm::normalize(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation));
}

const Mat4& SceneObject::WorldMatrix() const
{
    // The nearest driver settles those above it too.
    if (const SceneObject* driven = DrivenAbove())
        driven->_driver->Settle();
    if (_hasMoved) {
        // The parent first: settling it may move this object.
        const Mat4* parent = _parent ? &_parent->WorldMatrix() : nullptr;
        const Mat4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
        _worldMatrix = parent ? *parent * local : local;
        // The parent's cached rotation is current here, because its WorldMatrix ran just above.
        _worldRotation = _parent ? _parent->_worldRotation * _localRotation : _localRotation;
        _hasMoved = false;
        ++_placementVersion;
    }
    return _worldMatrix;
}

Vec3 SceneObject::PointToLocal(Vec3 world) const
{
    const glm::mat3 basis(WorldMatrix());
    // An object scaled to nothing has no inside to speak of.
    return glm::determinant(basis) == 0 ? Vec3(0) : glm::inverse(basis) * (world - Position());
}

std::uint32_t SceneObject::PlacementVersion() const
{
    WorldMatrix();
    return _placementVersion;
}

const SceneObject* SceneObject::DrivenAbove() const
{
    // Null is a valid cached answer, so the layout number tells whether the cache is current. It
    // starts at 0 against 1, which makes the first read climb.
    if (_drivenAboveLayout != s_driversLayout) {
        const SceneObject* driven = this;
        while (driven && !driven->_driver)
            driven = driven->_parent;
        _drivenAbove = driven;
        _drivenAboveLayout = s_driversLayout;
    }
    return _drivenAbove;
}

// The early return relies on WorldMatrix clearing a parent's flag before its child's.
void SceneObject::MarkMoved()
{
    // Everything below an object that has moved is marked already.
    if (std::exchange(_hasMoved, true))
        return;
    for (const auto& child : _children)
        child->MarkMoved();
}

} // namespace Engine
