/*
 * Connects an AnimatedProperty to a live object and carries its value to and from a Vec4. The
 * constructor looks up the object and, for a field, the component and the field's address; Read
 * and Write then switch on the kind and do nothing useful until IsBound holds.
 */
#include "engine/anim/PropertyBinding.h"

#include <cstring>

namespace Engine {

using Kind = AnimatedProperty::Kind;

SceneObject* FindAnimatedObject(SceneObject& root, std::string_view name)
{
    if (name.empty())
        return &root;
    SceneObject* child = root.FindChild(name);
    return child ? child : root.FindDescendant(name);
}

PropertyBinding::PropertyBinding(const AnimatedProperty& property, SceneObject& root)
    : _kind(property.kind), _partCount(property.PartCount())
{
    // A parameter has no object, so its binding stays unbound.
    if (_kind != Kind::Parameter)
        _object = FindAnimatedObject(root, property.name);
    if (_object && _kind == Kind::Field)
        BindField(property);
}

void PropertyBinding::BindField(const AnimatedProperty& property)
{
    for (const auto& component : _object->Components()) {
        // _field is overwritten for each candidate and may be left on a component that did not
        // match. _component is set only on success, which is why IsBound asks for it and not for
        // _field.
        _field = ValueRef::Of(*component);
        if (!_field || !_field.type->IsA(*property.component))
            continue;
        for (const std::string& name : property.fieldPath)
            _field = _field.Field(name);
        _component = component.get();
        return;
    }
}

bool PropertyBinding::IsBound() const
{
    return _object && (_kind != Kind::Field || _component);
}

Vec4 PropertyBinding::Read() const
{
    if (!IsBound())
        return {};
    switch (_kind) {
    case Kind::Position:
        return {_object->LocalPosition(), 0};
    case Kind::Rotation: {
        const Quat& rotation = _object->LocalRotation();
        // The Vec4 keeps w last, while the Quat constructor in Write takes it first.
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    case Kind::Euler: {
        // Signed, so that a fade to a rest of -10 degrees does not go round by 350.
        const Vec3 euler = _object->LocalEuler();
        return {DeltaAngle(0, euler.x), DeltaAngle(0, euler.y), DeltaAngle(0, euler.z), 0};
    }
    case Kind::Scale:
        return {_object->LocalScale(), 0};
    case Kind::Active:
        return Vec4(_object->IsActiveSelf());
    default:
        return ReadField();
    }
}

void PropertyBinding::Write(Vec4 value) const
{
    if (!IsBound())
        return;
    switch (_kind) {
    case Kind::Position:
        return _object->SetLocalPosition(value);
    case Kind::Rotation:
        // Blending quaternions part by part changes their length, so the result is normalized
        // before it is used as a rotation.
        return _object->SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
    case Kind::Euler:
        return _object->SetLocalEuler(value);
    case Kind::Scale:
        return _object->SetLocalScale(value);
    case Kind::Active:
        return _object->SetActive(value.x != 0);
    default:
        return WriteField(value);
    }
}

Vec4 PropertyBinding::ReadField() const
{
    Vec4 value;
    if (_field.type->kind == TypeKind::Bool)
        value.x = _field.As<bool>();
    else if (_field.type->kind == TypeKind::Int)
        value.x = static_cast<float>(_field.As<int>());
    else
        std::memcpy(&value.x, _field.address, _partCount * sizeof(float));
    return value;
}

void PropertyBinding::WriteField(Vec4 value) const
{
    // Blended values can fall between the steps: 2.6 is stored as 3 in a whole number, and a
    // switch is on for anything but 0.
    if (_field.type->kind == TypeKind::Bool)
        _field.As<bool>() = value.x != 0;
    else if (_field.type->kind == TypeKind::Int)
        _field.As<int>() = RoundToInt(value.x);
    else
        std::memcpy(_field.address, &value.x, _partCount * sizeof(float));
    // The fields were changed through a raw address, so the component has to be told.
    _component->OnFieldsWritten();
}

} // namespace Engine
