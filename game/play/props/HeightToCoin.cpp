/*
 * Exposes the range and the reward per metre of HeightToCoin to content under their field names.
 */
#include "game/play/props/HeightToCoin.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void HeightToCoin::Describe(Engine::TypeBuilder<HeightToCoin>& type)
{
    type.Field("_range", &HeightToCoin::_range);
    type.Field("_rewardPerMeter", &HeightToCoin::_rewardPerMeter);
}

} // namespace OrbPackage::Climbing
