/*
 * Registers the fields of the two reward types under their names.
 */
#include "framework/core/meta/RewardPack.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void RewardPack::Describe(Engine::TypeBuilder<RewardPack>& type)
{
    type.Field("id", &RewardPack::id);
    type.Field("goodCost", &RewardPack::goodCost);
    type.Field("itemId", &RewardPack::itemId);
    type.Field("flagSetup", &RewardPack::flagSetup);
}

// The inherited fields are listed here again rather than taken from RewardPack::Describe, so a
// field added there needs a line here as well.
void RewardParamPack::Describe(Engine::TypeBuilder<RewardParamPack>& type)
{
    type.Field("id", &RewardParamPack::id);
    type.Field("param", &RewardParamPack::param);
    type.Field("goodCost", &RewardParamPack::goodCost);
    type.Field("itemId", &RewardParamPack::itemId);
    type.Field("flagSetup", &RewardParamPack::flagSetup);
}

} // namespace OrbPackage
