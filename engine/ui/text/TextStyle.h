#pragma once

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

#include <string>

namespace Engine {

/// How text looks. Everything but the size is measured in ems, so it shrinks along with the text.
/// The named styles are the entries of the file "TextStyles".
struct TextStyle final : Asset {
    static void Describe(TypeBuilder<TextStyle>& type);

    std::string font; ///< An installed family; empty for the game's own.
    float size = 32;
    Color color;
    float weight = 0; ///< Thickens every stroke, on both sides.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow;
    Color shadowColor{0, 0, 0, 0.35f};
    float lineSpacing = 1;
    float letterSpacing = 0;
};

} // namespace Engine
