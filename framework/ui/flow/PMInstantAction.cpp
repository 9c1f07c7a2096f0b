/*
 * Calls Act once on entering or on leaving a state, as _actInExitState chooses.
 */
#include "framework/ui/flow/PMInstantAction.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void PMInstantAction::Describe(Engine::TypeBuilder<PMInstantAction>& type)
{
    type.Base<MachineAction>();
    type.Field("actInExitState", &PMInstantAction::_actInExitState);
}

void PMInstantAction::OnEnter()
{
    if (!_actInExitState)
        Act();
    // Finishes on entry even when Act is still to come in OnExit, so that the state is not held up
    // by it.
    Finish();
}

void PMInstantAction::OnExit()
{
    if (_actInExitState)
        Act();
}

std::string PMInstantAction::TextOf(const Engine::MachineValue& value) const
{
    return Engine::VariantAs<std::string>(value.Get(Machine()));
}

std::vector<std::string>
PMInstantAction::TextsOf(const std::vector<Engine::MachineValue>& values) const
{
    std::vector<std::string> texts;
    for (const Engine::MachineValue& value : values)
        texts.push_back(TextOf(value));
    return texts;
}

} // namespace OrbPackage
