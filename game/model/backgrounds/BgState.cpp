/*
 * Exposes to content the one value that BgState holds, `_bgTopHeight`.
 */
#include "game/model/backgrounds/BgState.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void BgState::Describe(Engine::TypeBuilder<BgState>& type)
{
    type.Field("_bgTopHeight", &BgState::_bgTopHeight);
}

} // namespace OrbPackage::Climbing
