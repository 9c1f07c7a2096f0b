#pragma once

#include "engine/base/Math.h"
#include "engine/content/TypeInfo.h"
#include "engine/content/Variant.h"
#include "engine/tween/Tween.h"

#include <string>
#include <vector>

namespace Engine {

/// Names something that tracks can move, relative to an animator's object. Whatever its type, its
/// value travels as a Vec4.
struct AnimatedProperty {
    enum class Kind { Position, Rotation, Euler, Scale, Active, Field, Parameter };

    /// Reads the forms that AnimatorController.h describes. `part` becomes the part that the text
    /// picks, or -1. Throws std::invalid_argument.
    static AnimatedProperty Parse(std::string_view text, int& part);

    /// How many of the Vec4's parts it uses.
    int PartCount() const;
    /// Switches and whole numbers have no values in between.
    bool IsStepped() const { return valueKind == TypeKind::Bool || valueKind == TypeKind::Int; }
    bool operator==(const AnimatedProperty&) const = default;

    Kind kind = Kind::Parameter;
    TypeKind valueKind = TypeKind::Float;
    /// The object's path, or the parameter's name.
    std::string name;
    const TypeInfo* component = nullptr;
    /// The field, then the field inside that, and so on.
    std::vector<std::string> fieldPath;
};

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
