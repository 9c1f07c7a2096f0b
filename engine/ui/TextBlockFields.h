/*
 * Gives text components one shared set of authored names, with setters that write into the block's
 * own copy of a style.
 */
#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/ui/TextBlock.h"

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
    // Replaces the whole of _style, so a size, outline or line spacing written before it is lost.
    type.Setter("style", &TextBlock::TakeStyle);
    type.Setter("size", &TextBlock::AuthorStyle<&TextStyle::size>);
    type.Setter("outline", &TextBlock::AuthorStyle<&TextStyle::outline>);
    type.Setter("outlineColor", &TextBlock::AuthorStyle<&TextStyle::outlineColor>);
    type.Setter("lineSpacing", &TextBlock::AuthorStyle<&TextStyle::lineSpacing>);
    type.Method("SetText", &TextBlock::SetText);
    type.Shorthand("text");
}

} // namespace Engine
