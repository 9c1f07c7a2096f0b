/*
 * Gives the clipping rectangle on the screen, applying the inset in the rectangle's own units
 * first; without a canvas or a rectangle it is empty.
 */
#include "engine/ui/Mask.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void Mask::Describe(TypeBuilder<Mask>& type)
{
    type.Field("inset", &Mask::_inset);
}

Rect Mask::ScreenBounds() const
{
    const Canvas* canvas = Owner().GetInParents<Canvas>();
    const AnchoredRect* area = AnchoredRect::Around(&Owner());
    if (!canvas || !area)
        return {};
    return canvas->ScreenBoundsOf(Owner(), Inset(area->LocalBounds(), _inset));
}

} // namespace Engine
