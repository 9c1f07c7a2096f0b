/*
 * Registers the members of a scenery piece's placement rules, and of its entry in the list of
 * pieces, under fixed names.
 */
#include "game/model/backgrounds/RhythmPartsInfo.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void RhythmPartsInfo::Describe(Engine::TypeBuilder<RhythmPartsInfo>& type)
{
    // The string is separate from the member: renaming the member alone leaves the registered name
    // as it was.
    type.Field("_safeAreaToHolder", &RhythmPartsInfo::_safeAreaToHolder);
    type.Field("_safeAreaToBgParts", &RhythmPartsInfo::_safeAreaToBgParts);
    type.Field("_useRotate", &RhythmPartsInfo::_useRotate);
    type.Field("_rotateRange", &RhythmPartsInfo::_rotateRange);
    type.Field("_useScale", &RhythmPartsInfo::_useScale);
    type.Field("_scaleRange", &RhythmPartsInfo::_scaleRange);
}

void RhythmBgPartsEntity::Describe(Engine::TypeBuilder<RhythmBgPartsEntity>& type)
{
    type.Field("_obj", &RhythmBgPartsEntity::_obj);
    type.Field("_weight", &RhythmBgPartsEntity::_weight);
}

} // namespace OrbPackage::Climbing
