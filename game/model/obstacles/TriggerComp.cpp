/*
 * Passes each collider that enters a trigger on to a receiver on another scene object.
 */
#include "game/model/obstacles/TriggerComp.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void TriggerComp::Describe(Engine::TypeBuilder<TriggerComp>& type)
{
    type.Field("_triggerReciever", &TriggerComp::_triggerReciever);
}

ITriggerReciever* TriggerComp::TriggerReciever() const
{
    // A null result, as from an empty handle, makes OnTriggerEnter drop the event.
    return _triggerReciever ? _triggerReciever->Get<ITriggerReciever>() : nullptr;
}

void TriggerComp::OnTriggerEnter(Engine::Collider& other)
{
    if (ITriggerReciever* receiver = TriggerReciever())
        receiver->GetTrigger(this, &other);
}

} // namespace OrbPackage::Climbing
