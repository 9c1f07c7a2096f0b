/*
 * Registers `_spr` with the type builder, the renderer that `SetColor` tints.
 */
#include "game/model/wall/HolderLine.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void HolderLine::Describe(Engine::TypeBuilder<HolderLine>& type)
{
    type.Field("_spr", &HolderLine::_spr);
}

} // namespace OrbPackage::Climbing
