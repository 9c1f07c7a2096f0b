#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Hides whatever its children show outside its rectangle, from pointers too. The clipped area is
/// always upright on the screen.
class Mask : public Component {
public:
    static void Describe(TypeBuilder<Mask>& type);

    Rect ScreenBounds() const;

private:
    Vec4 _inset;
};

} // namespace Engine
