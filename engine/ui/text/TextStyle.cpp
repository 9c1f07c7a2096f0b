/*
 * Names the fields of a text style for content, each under its member's own name. A member added
 * to the style needs a line here too, or the description does not include it.
 */
#include "engine/ui/text/TextStyle.h"

#include "engine/content/TypeBuilder.h"

namespace Engine {

void TextStyle::Describe(TypeBuilder<TextStyle>& type)
{
    type.Field("font", &TextStyle::font);
    type.Field("size", &TextStyle::size);
    type.Field("color", &TextStyle::color);
    type.Field("weight", &TextStyle::weight);
    type.Field("outline", &TextStyle::outline);
    type.Field("outlineColor", &TextStyle::outlineColor);
    type.Field("shadow", &TextStyle::shadow);
    type.Field("shadowColor", &TextStyle::shadowColor);
    type.Field("lineSpacing", &TextStyle::lineSpacing);
    type.Field("letterSpacing", &TextStyle::letterSpacing);
}

} // namespace Engine
