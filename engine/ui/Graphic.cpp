#include "engine/ui/Graphic.h"

#include "engine/content/TypeBuilder.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type)
{
    type.Field("color", &Graphic::_color);
    type.Field("blocksPointers", &Graphic::_blocksPointers);
    type.Setter("alpha", &Graphic::SetAlpha);
}

Rect Graphic::LocalBounds() const
{
    const AnchoredRect* area = Area();
    return area ? area->LocalBounds() : Rect{};
}

void Graphic::ReportNewPreferredSize()
{
    if (AnchoredRect* own = AnchoredRect::Of(Owner()))
        own->OnContentChanged();
}

} // namespace Engine
