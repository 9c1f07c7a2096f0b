/*
 * Draws a text block as an object in the world. The text is laid out in label units, and ToWorld
 * turns these into world space for both the bounds and the painter, so that the two agree.
 */
#include "engine/ui/WorldLabel.h"

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextBlockFields.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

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
    return glm::scale(Owner().WorldMatrix(), Vec3(1 / Sprite::UnitsPerWorldUnit));
}

Bounds WorldLabel::WorldBounds() const
{
    // The box gains a whole font size on every side: a text of 100 by 20 at size 10 gets half
    // extents of 60 by 20.
    const Rect text = TextBounds();
    return Bounds{Vec3(text.Center(), 0), Vec3(text.size * 0.5f + FontSize(), 0)}.Transformed(
        ToWorld());
}

void WorldLabel::Draw(DrawList& list)
{
    const Mat4 toWorld = ToWorld();
    // Column 1 is one label unit upwards in world space and column 3 is the label's origin, so one
    // scale, measured at the origin, serves the whole text.
    const float pixelsPerUnit =
        list.ViewCamera().PixelsPerUnitAt(toWorld[3]) * glm::length(Vec3(toWorld[1]));
    Painter painter(list,
                    {.toWorld = toWorld, .pixelsPerUnit = pixelsPerUnit, .depthTest = _depthTest});
    PaintText(painter, _color);
}

} // namespace Engine
