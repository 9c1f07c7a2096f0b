#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A white disc with a soft edge: the picture of particles, lines and trails that have no sprite.
TextureRegion SoftDot();

} // namespace Engine
