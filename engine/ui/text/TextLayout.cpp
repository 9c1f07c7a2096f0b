#include "engine/ui/text/TextLayout.h"

namespace Engine {
namespace {

constexpr float ShrinkStep = 0.96f;
constexpr float WidthToleranceEms = 0.01f;

/// A line has blank room above and below its letters, which may stand out of the box.
constexpr float BlankEms = 0.25f;

struct Attempt {
    float size = 0;
    ShapedText::Lines lines;
    bool fits = false;
};

Attempt TrySize(const ShapedText& text, const TextLayout::Request& request, float size)
{
    const auto limit = [&](float length) {
        return length > 0 ? length / size : std::numeric_limits<float>::max();
    };
    Attempt attempt{size, text.BreakIntoLines(limit(request.wrap ? request.box.size.x : 0))};
    attempt.fits = !attempt.lines.splitsWord &&
                   attempt.lines.size.x - WidthToleranceEms <= limit(request.box.size.x) &&
                   attempt.lines.size.y - BlankEms <= limit(request.box.size.y);
    return attempt;
}

} // namespace

TextLayout TextLayout::Arrange(const ShapedText& text, const Request& request)
{
    const float smallest = std::max(request.smallestSize, 1.0f);
    Attempt best = TrySize(text, request, std::max(request.size, 1.0f));
    while (!best.fits && best.size > smallest)
        best = TrySize(text, request, std::max(best.size * ShrinkStep, smallest));

    const Vec2 extent = best.lines.size * best.size;
    TextLayout layout{
        .size = best.size,
        .overflows = !best.fits,
        .bounds = {request.box.min + (request.box.size - extent) * request.alignment, extent}};
    for (const ShapedText::Line& line : best.lines.lines) {
        Vec2 pen(layout.bounds.min.x + (extent.x - line.width * best.size) * request.alignment.x,
                 layout.bounds.Max().y - line.baseline * best.size);
        for (int i = line.begin; i < line.end; ++i) {
            layout.pens.push_back(pen);
            pen.x += text.Pieces()[i].advance * best.size;
        }
    }
    return layout;
}

} // namespace Engine
