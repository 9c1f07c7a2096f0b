/*
 * Registers a component's switch for content and passes switching and destruction on to LifeCycle.
 */
#include "engine/scene/Component.h"

#include "engine/content/TypeBuilder.h"
#include "engine/scene/LifeCycle.h"

namespace Engine {

void Component::Describe(TypeBuilder<Component>& type)
{
    type.State("enabled", &Component::_isEnabled);
    type.Setter("enabled", &Component::SetEnabled);
    type.Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled)
{
    // Setting the same value again does nothing, and before creation only the flag changes.
    if (std::exchange(_isEnabled, enabled) != enabled && _isCreated)
        LifeCycle::Refresh(*this);
}

void Component::Destroy()
{
    LifeCycle::Destroy(*this);
}

} // namespace Engine
