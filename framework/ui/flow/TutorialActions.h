#pragma once

#include "engine/content/Enum.h"
#include "framework/ui/flow/SimpleActions.h"
#include "framework/ui/widgets/OnButtonAction.h"

// What the flow's machines and the tutorials' own machines and buttons do to the running tutorial.

namespace OrbPackage {

/// `PMCheckAndStartTuto: Lobby` starts it unless it was finished before.
class PMCheckAndStartTuto final : public PMInstantAction {
public:
    static void Describe(Engine::TypeBuilder<PMCheckAndStartTuto>& type);

private:
    void Act() override;

    std::string _tutorialName;
};

/// `PMTuEnd`, or `PMTuEnd: Climb` with the tutorial that follows.
class PMTuEnd final : public PMInstantAction {
public:
    static void Describe(Engine::TypeBuilder<PMTuEnd>& type);

private:
    void Act() override;

    std::string _linkedTutorial;
};

/// Moves the tutorial on, when it stands in one of `tutorialStates`, or always without a condition.
class PMTuEvent final : public PMInstantAction {
public:
    enum class ActionType { Next, Branch };

    static void Describe(Engine::TypeBuilder<PMTuEvent>& type);
    std::string FindContentProblem() const override;

private:
    void Act() override;

    ActionType _type = ActionType::Next;
    bool _useCondition = false;
    std::string _tutorialStates;
    int _branchIndex = 0;
};

/// Sets or adds to an instant flag of the tutorial, or to one of the player's flags.
class PMTuFlag final : public PMInstantAction {
public:
    enum class Target { InstantFlag, Flag };
    enum class ActionType { Set, Add };

    static void Describe(Engine::TypeBuilder<PMTuFlag>& type);

private:
    void Act() override;

    Target _target = Target::InstantFlag;
    ActionType _actionType = ActionType::Set;
    std::string _flagName;
    int _value = 0;
};

/// `PMTuAction: {actionName: destroy, args: [name]}` destroys a named element of the screens.
class PMTuAction final : public PMInstantAction {
public:
    static void Describe(Engine::TypeBuilder<PMTuAction>& type);

private:
    void Act() override;

    std::string _actionName;
    std::vector<std::string> _args;
};

/// Opens tutorial screens by name for as long as its state lasts, or closes or hides them all.
class PMTuMenu final : public PMInstantAction {
public:
    enum class ActionType { Open = 0, CloseAll = 20, DisableAll = 21 };

    static void Describe(Engine::TypeBuilder<PMTuMenu>& type);

private:
    void OnEnter() override;
    void OnExit() override;
    void Act() override;

    ActionType _actionType = ActionType::Open;
    std::vector<Engine::MachineValue> _objNames;
};

/// A button that moves the running tutorial on. Unless `allowFastRepeatClick`, a second click
/// within a tenth of a second is a bounce and is ignored.
class OnButtonTuto final : public OnButtonAction {
public:
    enum class ActionType { Next, Branch };
    struct Option {
        static void Describe(Engine::TypeBuilder<Option>& type);

        bool useCondition = false;
        std::string tutorialStates;
        int branchIndex = 0;
        bool allowFastRepeatClick = false;
    };

    static void Describe(Engine::TypeBuilder<OnButtonTuto>& type);
    void ButtonAct() override;
    std::string FindContentProblem() const override;

private:
    void OnEnabled() override { _clickedAt = 0; }

    ActionType _type = ActionType::Next;
    Option _option;
    /// Engine time of the last click that acted; 0 for none.
    float _clickedAt = 0;
};

/// Tells the scene's tutorial machine `eventName`. Unless told otherwise, a second click within a
/// second is ignored.
class OnButtonTuFsmEvent final : public OnButtonAction {
public:
    static void Describe(Engine::TypeBuilder<OnButtonTuFsmEvent>& type);
    void ButtonAct() override;

private:
    void OnEnabled() override { _clickedAt = 0; }

    bool _isDontRepeat = true;
    std::string _eventName;
    /// Engine time of the last click that acted; 0 for none.
    float _clickedAt = 0;
};

ENGINE_ENUM(PMTuMenu::ActionType, Open, CloseAll, DisableAll)
ENGINE_ENUM(PMTuEvent::ActionType, Next, Branch)
ENGINE_ENUM(PMTuFlag::Target, InstantFlag, Flag)
ENGINE_ENUM(PMTuFlag::ActionType, Set, Add)
ENGINE_ENUM(OnButtonTuto::ActionType, Next, Branch)

} // namespace OrbPackage
