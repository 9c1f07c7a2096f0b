/*
 * Runs states written as content. An event goes through SendEvent and TargetOf to GoTo, which
 * exits the old state's actions and calls Advance to enter the new ones and send FINISHED when
 * they are done. Run marks the time spent inside an action; events sent then are held until it
 * returns. As they can change the state, code that runs an action compares _visit before it goes
 * on.
 */
#include "engine/machine/StateMachine.h"

#include "engine/base/ScopedValue.h"
#include "engine/content/TypeBuilder.h"

#include <fmt/format.h>

namespace Engine {
namespace {

constexpr std::string_view FinishedEvent = "FINISHED";
/// No content can spell this event.
constexpr std::string_view PreviousStateEvent = "\b";
constexpr int MostTransitionsAtOnce = 200;

std::vector<Handle<StateMachine>> machines;

} // namespace

void StateMachine::State::Describe(TypeBuilder<State>& type)
{
    type.Key("name");
    type.Field("name", &State::name);
    type.Field("do", &State::actions);
    type.Field("on", &State::transitions);
    type.Field("sequence", &State::isSequence);
}

void StateMachine::Describe(TypeBuilder<StateMachine>& type)
{
    type.Field("states", &StateMachine::_states);
    type.Field("on", &StateMachine::_globalTransitions);
    type.Field("variables", &StateMachine::_variables);
    type.State("state", &StateMachine::_activeName);
    type.Method("SendEvent", &StateMachine::SendEvent);
}

std::string StateMachine::FindContentProblem() const
{
    std::vector<const Transitions*> tables{&_globalTransitions};
    for (const State& state : _states) {
        if (std::ranges::any_of(state.actions, std::logical_not()))
            return fmt::format("state '{}' has an empty action", state.name);
        tables.push_back(&state.transitions);
    }
    // An empty target passes: TargetOf then finds no state for the event, so a state can use one
    // to switch off a global transition.
    for (const Transitions* table : tables)
        for (const auto& [event, target] : *table)
            if (!target.empty() && std::ranges::count(_states, target, &State::name) == 0)
                return fmt::format("'{}' leads to the unknown state '{}'", event, target);
    return _states.empty() ? "a machine needs a state" : "";
}

void StateMachine::OnCreated()
{
    for (State& state : _states)
        for (const auto& action : state.actions)
            action->_machine = this;
    machines.push_back(this);
}

void StateMachine::Begin()
{
    if (!_active && !_states.empty() && IsRunning())
        GoTo(_states.front());
}

void StateMachine::SendEvent(std::string_view event)
{
    // Changing state now would exit the action in the middle of its own step.
    if (_isInAction) {
        _heldEvents.emplace_back(event);
        return;
    }
    Begin();
    if (State* target = IsRunning() ? TargetOf(event) : nullptr)
        GoTo(*target);
}

void StateMachine::GoToPreviousState()
{
    SendEvent(PreviousStateEvent);
}

bool StateMachine::HasTransition(std::string_view event) const
{
    return _active && _active->transitions.contains(event);
}

Variant* StateMachine::Variable(std::string_view name)
{
    const auto found = _variables.find(name);
    return found == _variables.end() ? nullptr : &found->second;
}

StateMachine::State* StateMachine::FindState(std::string_view name)
{
    const auto found = std::ranges::find(_states, name, &State::name);
    return found == _states.end() ? nullptr : &*found;
}

StateMachine::State* StateMachine::TargetOf(std::string_view event)
{
    if (!_active || event == PreviousStateEvent)
        return _previous;
    for (const Transitions* table : {&_active->transitions, &_globalTransitions})
        if (const auto found = table->find(event); found != table->end())
            return FindState(found->second);
    return nullptr;
}

void StateMachine::GoTo(State& state)
{
    const ScopedValue depth(_transitionDepth, _transitionDepth + 1);
    // An event that acts at once nests GoTo within GoTo, and the 201st level throws instead of
    // looping on.
    if (_transitionDepth > MostTransitionsAtOnce)
        throw std::runtime_error(
            fmt::format("{} loops through '{}' without waiting", Owner().Name(), state.name));

    for (std::size_t i = 0; i < _enteredActions; ++i) {
        // Cleared first, so that a Finish from OnExit or from a later callback does nothing.
        _active->actions[i]->_isEntered = false;
        Run(*_active->actions[i], &MachineAction::OnExit);
    }
    _previous = std::exchange(_active, &state);
    _activeName = state.name;
    _enteredActions = 0;
    _hasSentFinished = false;
    // A state may lead to itself, which comparing _active would not show.
    ++_visit;
    Advance();
    SendHeldEvents();
}

MachineAction* StateMachine::NextActionToEnter() const
{
    const auto& actions = _active->actions;
    const bool isWaiting =
        _active->isSequence && _enteredActions > 0 && !actions[_enteredActions - 1]->IsFinished();
    return isWaiting || _enteredActions == actions.size() ? nullptr
                                                          : actions[_enteredActions].get();
}

void StateMachine::Advance()
{
    const int visit = _visit;
    const auto isStillHere = [&] { return IsRunning() && visit == _visit; };
    while (MachineAction* action = isStillHere() ? NextActionToEnter() : nullptr) {
        // Counted and marked before OnEnter, so that a Finish inside it takes effect and an event
        // it sends exits this action too. _isFinished may still be set from an earlier visit.
        ++_enteredActions;
        action->_isEntered = true;
        action->_isFinished = false;
        Run(*action, &MachineAction::OnEnter);
        SendHeldEvents();
    }

    if (!isStillHere() || _hasSentFinished || _enteredActions < _active->actions.size())
        return;
    // Stored before the event goes out, because GoTo resets the flag for the next state. A state
    // without actions counts as finished at once.
    _hasSentFinished = std::ranges::all_of(_active->actions, &MachineAction::IsFinished);
    if (_hasSentFinished)
        SendEvent(FinishedEvent);
}

void StateMachine::Run(MachineAction& action, void (MachineAction::*step)())
{
    const ScopedValue inAction(_isInAction, true);
    (action.*step)();
}

void StateMachine::SendHeldEvents()
{
    // The list is taken out first, since an event may enter actions that hold new ones. With A and
    // B held, an event sent on entering A's target acts before B.
    for (const std::string& event : std::exchange(_heldEvents, {}))
        SendEvent(event);
}

void StateMachine::Update()
{
    const int visit = _visit;
    // A change of state ends the loop, so the new state's actions wait for the next Update before
    // their first OnUpdate.
    for (std::size_t i = 0; IsRunning() && visit == _visit && i < _enteredActions; ++i) {
        if (!_active->actions[i]->IsFinished()) {
            Run(*_active->actions[i], &MachineAction::OnUpdate);
            SendHeldEvents();
        }
    }
    // Finish does not advance the machine while an action runs, so a sequence enters its next
    // action here, in the same update.
    if (_active)
        Advance();
}

void StateMachine::UpdateAll()
{
    std::erase(machines, nullptr);
    // An update may create machines, which can move the vector's storage. Hence the index, and the
    // fixed count, which leaves new ones for the next call.
    for (std::size_t i = 0, count = machines.size(); i < count; ++i)
        if (StateMachine* machine = machines[i])
            machine->Update();
}

} // namespace Engine
