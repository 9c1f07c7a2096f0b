/*
 * Swaps visibility with a target: the target is hidden when this is enabled and shown again when
 * this is disabled.
 */
#include "game/play/field/HideWhileShown.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void HideWhileShown::Describe(Engine::TypeBuilder<HideWhileShown>& type)
{
    type.Field("_target", &HideWhileShown::_target);
    type.Shorthand("_target");
}

void HideWhileShown::OnDisabled()
{
    if (_target)
        _target->SetActive(true);
}

} // namespace OrbPackage::Climbing
