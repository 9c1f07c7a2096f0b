/*
 * Exposes the group's three fields to content, with alpha and interactable also reachable as
 * methods that take a value.
 */
#include "engine/ui/Group.h"

#include "engine/content/TypeBuilder.h"

namespace Engine {

void Group::Describe(TypeBuilder<Group>& type)
{
    type.Field("alpha", &Group::_alpha);
    type.Field("interactable", &Group::_interactable);
    type.Field("blocksPointers", &Group::_blocksPointers);
    type.Method("SetAlpha", &Group::SetAlpha);
    type.Method("SetInteractable", &Group::SetInteractable);
}

} // namespace Engine
