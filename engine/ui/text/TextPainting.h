#pragma once

#include "engine/ui/Painter.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

/// Paints all shadows, then all outlines, then the letters, so that no outline covers a neighbour.
void PaintLayout(Painter& painter, const ShapedText& text, const TextLayout& layout,
                 const TextStyle& style, Color color);

} // namespace Engine
