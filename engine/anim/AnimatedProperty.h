#pragma once

#include "engine/base/Math.h"
#include "engine/content/TypeInfo.h"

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

} // namespace Engine
