#pragma once

#include "engine/anim/AnimatedProperty.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The root itself for an empty name, else the object at that path or the descendant of that name.
SceneObject* FindAnimatedObject(SceneObject& root, std::string_view name);

/// An AnimatedProperty found on one animator's objects. It does nothing while its object is
/// missing.
class PropertyBinding {
public:
    PropertyBinding(const AnimatedProperty& property, SceneObject& root);

    bool IsBound() const;
    Vec4 Read() const;
    void Write(Vec4 value) const;

private:
    void BindField(const AnimatedProperty& property);
    Vec4 ReadField() const;
    void WriteField(Vec4 value) const;

    AnimatedProperty::Kind _kind;
    int _partCount = 0;
    Handle<SceneObject> _object;
    Handle<Component> _component;
    ValueRef _field;
};

} // namespace Engine
