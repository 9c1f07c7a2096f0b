#pragma once

#include "engine/content/Enum.h"

namespace Engine {

/// Whether something replaces, covers or brightens what is behind it.
enum class Blend { Opaque, Alpha, Additive };
ENGINE_ENUM(Blend, Opaque, Alpha, Additive)

} // namespace Engine
