/*
 * Binds the fields of a rival and of its playing style to the names used in content. The style is
 * a nested field of the rival, so one entry carries both.
 */
#include "game/model/areas/AIPlayerInfo.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void AIVar::Describe(Engine::TypeBuilder<AIVar>& type)
{
    type.Field("_dontRetire", &AIVar::_dontRetire);
    // A speed of 0.5 with a spread of 0.2 gives steps of 0.5 to 0.7 seconds.
    type.Field("_straightSpeed", &AIVar::_straightSpeed);
    type.Field("_straightSpeedSpread", &AIVar::_straightSpeedSpread);
    type.Field("_switchSpeed", &AIVar::_switchSpeed);
    type.Field("_switchSpeedSpread", &AIVar::_switchSpeedSpread);
    type.Field("_switchMissRatio", &AIVar::_switchMissRatio);
    type.Field("_avoidRockRatio", &AIVar::_avoidRockRatio);
    type.Field("_guessRockTimeMissRatio", &AIVar::_guessRockTimeMissRatio);
}

void AIPlayerInfo::Describe(Engine::TypeBuilder<AIPlayerInfo>& type)
{
    type.Field("_nameCode", &AIPlayerInfo::_nameCode);
    type.Field("_icon", &AIPlayerInfo::_icon);
    // Marked as the name of an item, so the string is an id and not free text.
    type.Field("_charId", &AIPlayerInfo::_charId).Names("item");
    type.Field("_gloveID", &AIPlayerInfo::_gloveID).Names("item");
    type.Field("_accessory", &AIPlayerInfo::_accessory);
    type.Field("_boost", &AIPlayerInfo::_boost);
    type.Field("_gradeNum", &AIPlayerInfo::_gradeNum);
    type.Field("_aiVar", &AIPlayerInfo::_aiVar);
}

} // namespace OrbPackage::Climbing
