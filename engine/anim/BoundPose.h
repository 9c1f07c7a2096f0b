#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Motions.h"
#include "engine/scene/Component.h"

#include <array>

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

/// The values of all of one animator's properties. A pose is built up between Begin and Show, layer
/// by layer, on top of the values that the properties had when they were bound.
class BoundPose {
public:
    BoundPose(const AnimatorController& controller, SceneObject& root);

    /// Keeps what is shown now as the pose that the layer's next fade starts from.
    void StartFade(int layer);

    void Begin();
    /// `fade` runs from 0, the pose kept by StartFade, to 1.
    void AddLayer(int layer, const Motion& motion, float time, float fade);
    /// Writes what is animated, and once more what has stopped being so.
    void Show();

    /// The value last shown.
    Vec4 Value(std::size_t property) const { return _channels[property].shown; }

private:
    struct Channel {
        PropertyBinding binding;
        AnimatedProperty::Kind kind;
        bool isStepped = false;
        /// The parts that any state animates; the others are left to whoever else writes them.
        glm::bvec4 parts{false};
        /// One bit for each layer that has a state which animates it.
        unsigned layers = 0;
        Vec4 rest;
        Vec4 shown;
        Vec4 building;
        bool isAnimated = false;
        std::array<Vec4, AnimatorController::LayerCount> fadeStart;
    };

    std::vector<Channel> _channels;
};

} // namespace Engine
