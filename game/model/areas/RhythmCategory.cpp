/*
 * Describes to the engine's type builder the list of song categories and, within each entry, its
 * one field, `_nameCode`.
 */
#include "game/model/areas/RhythmCategory.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void RhythmCategory::CategoryInfo::Describe(Engine::TypeBuilder<CategoryInfo>& type)
{
    type.Field("_nameCode", &CategoryInfo::_nameCode).Names("text");
}

void RhythmCategory::Describe(Engine::TypeBuilder<RhythmCategory>& type)
{
    type.Field("_categoryInfo", &RhythmCategory::_categoryInfo);
}

} // namespace OrbPackage::Climbing
