#pragma once

#include "engine/anim/AnimatedProperty.h"
#include "engine/content/Variant.h"
#include "engine/tween/Ease.h"

namespace Engine {

class AnimatorController;

/// The keys that one state has for one property.
struct MotionTrack {
    struct Key {
        float time = 0;
        Vec4 value;
        /// Of the way from the key before.
        Ease ease = Ease::Linear;
    };

    Vec4 Sample(float time) const;

    /// An index into Motions::properties.
    std::size_t property = 0;
    glm::bvec4 parts{true};
    bool isStepped = false;
    /// The values count from the property's rest.
    bool isOffset = false;
    /// A shared clip may move bones that a figure does not have.
    bool isOptional = false;
    /// At least one, in order of time.
    std::vector<Key> keys;
};

struct MotionEvent {
    float time = 0;
    std::string object;
    std::string method;
    std::vector<Variant> arguments;
};

/// What one state does.
struct Motion {
    float seconds = 0;
    std::vector<MotionTrack> tracks;
    /// In order of time.
    std::vector<MotionEvent> events;
};

/// A controller's clips and written tracks in one form, shared by all animators that use it.
struct Motions {
    /// Throws std::invalid_argument for a track or event that makes no sense.
    static Motions Compile(const AnimatorController& controller);

    /// The parameters come first, in the controller's order.
    std::vector<AnimatedProperty> properties;
    /// One for each state.
    std::vector<Motion> states;
};

} // namespace Engine
