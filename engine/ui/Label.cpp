#include "engine/ui/Label.h"

#include "engine/base/Clock.h"
#include "engine/content/Content.h"
#include "engine/render/TexturePages.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextBlockFields.h"

namespace Engine {
namespace {

constexpr float CaretBlinkSeconds = 0.5f;

} // namespace

void Label::Describe(TypeBuilder<Label>& type)
{
    type.Base<Graphic>();
    DescribeText(type);
}

std::vector<Label*> Label::FindOverflowing()
{
    std::vector<Label*> found;
    for (const Canvas* canvas : Canvas::Outermost()) {
        WalkCanvas(*canvas, [&](const SceneObject& object, const WalkState& state) {
            Label* label = object.Get<Label>();
            if (label && label->IsRunning() && state.tint.a > 0 && label->Overflows())
                found.push_back(label);
        });
    }
    return found;
}

void Label::OnFieldsWritten()
{
    ForgetChangedShape();
}

void Label::Paint(Painter& painter) const
{
    if (Overflows() && _reportedOverflow != Text()) {
        _reportedOverflow = Text();
        Content::ReportMissing("room for the text", fmt::format("{}: {}", Owner().Path(), Text()));
    }
    PaintText(painter, Tint());
    if (_caret && Repeat(Clock::RealTime(), 2 * CaretBlinkSeconds) < CaretBlinkSeconds)
        painter.AddPicture(CaretBounds(*_caret), TexturePages::Shared().White(), Tint());
}

} // namespace Engine
