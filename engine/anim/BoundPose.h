#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Motions.h"
#include "engine/anim/PropertyBinding.h"

#include <array>

namespace Engine {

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
