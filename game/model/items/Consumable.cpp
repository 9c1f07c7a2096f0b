/*
 * Describes the boost's timer fields on top of Item's; _timerId is what ToolsEconomy compares with
 * completed timers.
 */
#include "game/model/items/Consumable.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void Consumable::Describe(Engine::TypeBuilder<Consumable>& type)
{
    type.Base<Item>();
    type.Field("_isTimerItem", &Consumable::_isTimerItem);
    type.Field("_timerId", &Consumable::_timerId);
    type.Field("_activeDuration", &Consumable::_activeDuration);
}

} // namespace OrbPackage::Climbing
