#pragma once

#include "engine/base/Math.h"
#include "engine/base/Object.h"

#include <vector>

namespace Engine {

/// Colours blended over the range 0 to 1. Content writes a list of colours, which are then evenly
/// spaced, or `{colors: [...], times: [...]}`.
struct Gradient {
    static void Describe(TypeBuilder<Gradient>& type);

    std::vector<Color> colors;
    /// Rising; heeded when there is one for each colour.
    std::vector<float> times;

    /// Clamps; white when there are no colours.
    Color Evaluate(float time) const;
};

} // namespace Engine
