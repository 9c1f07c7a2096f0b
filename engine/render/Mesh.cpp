/*
 * Replaces vertex colours and advances the revision; positions stay, so bounds need no measuring.
 */
#include "engine/render/Mesh.h"

namespace Engine {

void Mesh::SetColors(std::vector<Color> colors)
{
    ENGINE_ASSERT(colors.size() == geometry.positions.size());
    geometry.colors = std::move(colors);
    geometry.revision.Advance();
}

} // namespace Engine
