/*
 * Links an action to its machine: values are resolved against the machine's variables, and
 * finishing and events are passed on to it.
 */
#include "engine/machine/MachineAction.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/machine/StateMachine.h"

namespace Engine {
namespace {

Variant* FindVariable(StateMachine& machine, const std::string& name)
{
    Variant* variable = name.empty() ? nullptr : machine.Variable(name);
    if (!variable && !name.empty())
        Content::ReportMissing("machine variable", name);
    return variable;
}

} // namespace

void MachineValue::Describe(TypeBuilder<MachineValue>& type)
{
    type.Shorthand("value");
    type.Field("value", &MachineValue::value);
    type.Field("var", &MachineValue::variable);
}

const Variant& MachineValue::Get(StateMachine& machine) const
{
    const Variant* found = FindVariable(machine, variable);
    // A name that the machine lacks has been reported by now, and the written value serves
    // instead.
    return found ? *found : value;
}

void MachineValue::Set(StateMachine& machine, Variant newValue) const
{
    if (Variant* found = FindVariable(machine, variable))
        *found = std::move(newValue);
}

void MachineAction::Finish()
{
    if (!_isEntered || std::exchange(_isFinished, true))
        return;
    // Inside an action's step the machine goes on by itself once the step returns, so this
    // advances it for a Finish that comes from outside, such as a later callback.
    if (!_machine->_isInAction)
        _machine->Advance();
}

void MachineAction::SendEvent(std::string_view event)
{
    if (!event.empty())
        _machine->SendEvent(event);
}

} // namespace Engine
