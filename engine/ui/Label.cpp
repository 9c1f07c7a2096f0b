/*
 * Connects the shared text code to its two users, one on a canvas and one in the world. Both
 * describe themselves through DescribeText and draw through PaintText with a Painter. The canvas
 * label is handed its painter and adds overflow reports and a caret; the world label builds its
 * own from its matrix and the camera.
 */
#include "engine/ui/Label.h"

#include "engine/base/Clock.h"
#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/TexturePages.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/WorldLabel.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

template <class T>
void TextBlock::DescribeText(TypeBuilder<T>& type)
{
    type.Field("text", &TextBlock::_text);
    type.Field("align", &TextBlock::_align);
    type.Field("wrap", &TextBlock::_wrap);
    type.Field("rich", &TextBlock::_rich);
    type.Field("shrink", &TextBlock::_shrink);
    type.Field("look", &TextBlock::_style);
    type.Setter("style", &TextBlock::TakeStyle);
    type.Setter("size", &TextBlock::AuthorStyle<&TextStyle::size>);
    type.Setter("outline", &TextBlock::AuthorStyle<&TextStyle::outline>);
    type.Setter("outlineColor", &TextBlock::AuthorStyle<&TextStyle::outlineColor>);
    type.Setter("lineSpacing", &TextBlock::AuthorStyle<&TextStyle::lineSpacing>);
    type.Method("SetText", &TextBlock::SetText);
    type.Shorthand("text");
}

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
    // The last reported text is kept, so painting the same label again does not report it a second
    // time.
    if (Overflows() && _reportedOverflow != Text()) {
        _reportedOverflow = Text();
        Content::ReportMissing("room for the text", fmt::format("{}: {}", Owner().Path(), Text()));
    }
    PaintText(painter, Tint());
    // Shown for the first half of each second of real time: at 3.2 seconds it is drawn, at 3.7 it
    // is not.
    if (_caret && Repeat(Clock::RealTime(), 2 * CaretBlinkSeconds) < CaretBlinkSeconds)
        painter.AddPicture(CaretBounds(*_caret), TexturePages::Shared().White(), Tint());
}

void WorldLabel::Describe(TypeBuilder<WorldLabel>& type)
{
    type.Base<Renderer>();
    DescribeText(type);
    type.Field("color", &WorldLabel::_color);
    type.Field("box", &WorldLabel::_box);
    type.Field("depthTest", &WorldLabel::_depthTest);
}

void WorldLabel::OnFieldsWritten()
{
    ForgetChangedShape();
}

Mat4 WorldLabel::ToWorld() const
{
    // Text is laid out in sprite units, so the shrinking must apply before the object's own
    // matrix.
    return glm::scale(Owner().WorldMatrix(), Vec3(1 / Sprite::UnitsPerWorldUnit));
}

Bounds WorldLabel::WorldBounds() const
{
    const Rect text = TextBounds();
    // The font size is added as a margin on each side: text of 200 by 40 at size 20 gets half
    // extents of 120 by 40.
    return Bounds{Vec3(text.Center(), 0), Vec3(text.size * 0.5f + FontSize(), 0)}.Transformed(
        ToWorld());
}

void WorldLabel::Draw(DrawList& list)
{
    const Mat4 toWorld = ToWorld();
    // Pixels for one text unit: 100 pixels to a world unit and a vertical axis 0.01 long give 1.
    const float pixelsPerUnit =
        list.ViewCamera().PixelsPerUnitAt(toWorld[3]) * glm::length(Vec3(toWorld[1]));
    Painter painter(list,
                    {.toWorld = toWorld, .pixelsPerUnit = pixelsPerUnit, .depthTest = _depthTest});
    PaintText(painter, _color);
}

} // namespace Engine
