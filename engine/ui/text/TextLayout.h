#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/ShapedText.h"

namespace Engine {

/// A shaped text set in a box: broken into lines, shrunk until it fits, and aligned.
struct TextLayout {
    struct Request {
        Rect box; ///< A side of length zero sets no limit.
        Vec2 alignment;
        float size = 0;
        float smallestSize = 0;
        bool wrap = true;

        bool operator==(const Request&) const = default;
    };

    static TextLayout Arrange(const ShapedText& text, const Request& request);

    float size = 0;
    bool overflows = false;
    Rect bounds;
    std::vector<Vec2> pens; ///< For each piece of the text.
};

/// Paints all shadows, then all outlines, then the letters, so that no outline covers a neighbour.
void PaintLayout(Painter& painter, const ShapedText& text, const TextLayout& layout,
                 const TextStyle& style, Color color);

} // namespace Engine
