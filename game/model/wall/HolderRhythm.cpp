/*
 * Registers the hold's set of looks on top of the `Holder` fields and passes the chosen number to
 * it.
 */
#include "game/model/wall/HolderRhythm.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void HolderRhythm::Describe(Engine::TypeBuilder<HolderRhythm>& type)
{
    type.Base<Holder>();
    type.Field("_activeState", &HolderRhythm::_activeState);
}

void HolderRhythm::SelectActive(int num)
{
    _activeState.Select(num);
}

} // namespace OrbPackage::Climbing
