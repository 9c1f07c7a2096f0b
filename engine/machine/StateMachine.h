#pragma once

#include "engine/machine/MachineAction.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {

/// A flow written as content: named states with actions, and events that lead from one to another.
///
///     StateMachine:
///       variables: {tries: 0}
///       on: {EXIT: Leave}             # from any state that has no transition of its own
///       states:                       # the first is where the machine starts
///         Count:
///           do:
///             - WaitSeconds: 3
///           on: {FINISHED: Play}      # sent once all of the state's actions have finished
///
/// The machine enters its first state when it is started, a moment after it was created, or when
/// it is sent an event before that. Events act inside the call that sends them; one that an action
/// sends to its own machine acts as soon as that action returns.
class StateMachine final : public Component {
public:
    using Transitions = std::map<std::string, std::string, std::less<>>;

    struct State {
        static void Describe(TypeBuilder<State>& type);

        std::string name;
        std::vector<std::unique_ptr<MachineAction>> actions;
        Transitions transitions;
        /// Each action waits for the one before it to finish.
        bool isSequence = false;
    };

    static void Describe(TypeBuilder<StateMachine>& type);

    /// An event without a transition is ignored.
    void SendEvent(std::string_view event);
    void GoToPreviousState();
    /// Whether the active state itself has a transition on the event.
    bool HasTransition(std::string_view event) const;
    /// Empty until the machine has started.
    const std::string& ActiveStateName() const { return _activeName; }

    /// Null when there is no variable of that name.
    Variant* Variable(std::string_view name);
    const std::vector<State>& States() const { return _states; }

    std::string FindContentProblem() const override;

    /// For the frame loop.
    static void UpdateAll();

private:
    friend class MachineAction;

    void OnCreated() override;
    void OnStarted() override { Begin(); }

    void Begin();
    void Update();
    void GoTo(State& state);
    void Advance();
    MachineAction* NextActionToEnter() const;
    void Run(MachineAction& action, void (MachineAction::*step)());
    void SendHeldEvents();
    State* FindState(std::string_view name);
    State* TargetOf(std::string_view event);

    std::vector<State> _states;
    Transitions _globalTransitions;
    std::map<std::string, Variant, std::less<>> _variables;

    State* _active = nullptr;
    State* _previous = nullptr;
    std::string _activeName;
    /// Counts entries, so that code which ran an action can tell that the state was left meanwhile.
    int _visit = 0;
    std::size_t _enteredActions = 0;
    bool _hasSentFinished = false;
    bool _isInAction = false;
    std::vector<std::string> _heldEvents;
    int _transitionDepth = 0;
};

} // namespace Engine
