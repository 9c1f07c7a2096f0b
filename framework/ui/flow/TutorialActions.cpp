/*
 * Lets machines and buttons steer the running tutorial. The machine actions do their work through
 * PMInstantAction's Act, while the buttons do theirs in ButtonAct and first drop clicks that
 * follow too quickly. Moving on, from either side, ends in MoveOn, which picks the next step or a
 * branch. PMTuMenu departs from the instant pattern when it opens screens, since these belong to
 * the whole stay in a state.
 */
#include "framework/ui/flow/TutorialActions.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/meta/Flag.h"
#include "framework/ui/menu/MenuManager.h"
#include "framework/ui/menu/TutorialManager.h"
#include "framework/ui/menu/TutorialMenus.h"

namespace OrbPackage {
namespace {

constexpr float RepeatClickSeconds = 0.1f;
constexpr float RepeatSceneEventSeconds = 1;
constexpr std::string_view DestroyAction = "destroy";

// Zero stands for no click yet, so a first click is not a bounce. With a limit of 0.1, a click at
// 12.05 after one at 12.00 is a bounce, and one at 12.20 is not.
bool IsBounce(float clickedAt, float repeatSeconds)
{
    return clickedAt > 0 && Engine::Clock::Time() - clickedAt < repeatSeconds;
}

void MoveOn(bool isBranch, int branchIndex)
{
    if (isBranch)
        TutorialManager::Instance()->BranchTutorial(branchIndex);
    else
        TutorialManager::Instance()->NextTutorial();
}

} // namespace

void PMCheckAndStartTuto::Describe(Engine::TypeBuilder<PMCheckAndStartTuto>& type)
{
    type.Shorthand("tutorialName");
    type.Field("tutorialName", &PMCheckAndStartTuto::_tutorialName);
}

void PMCheckAndStartTuto::Act()
{
    TutorialManager::Instance()->CheckAndStartTutorial(_tutorialName);
}

void PMTuEnd::Describe(Engine::TypeBuilder<PMTuEnd>& type)
{
    type.Shorthand("linkedTutorial");
    type.Field("linkedTutorial", &PMTuEnd::_linkedTutorial);
}

void PMTuEnd::Act()
{
    TutorialManager::Instance()->EndTutorial(_linkedTutorial);
}

void PMTuEvent::Describe(Engine::TypeBuilder<PMTuEvent>& type)
{
    type.Field("type", &PMTuEvent::_type);
    type.Field("useCondition", &PMTuEvent::_useCondition);
    type.Field("tutorialStates", &PMTuEvent::_tutorialStates);
    type.Field("branchIndex", &PMTuEvent::_branchIndex);
}

std::string PMTuEvent::FindContentProblem() const
{
    return TutorialManager::FindConditionProblem(_tutorialStates);
}

void PMTuEvent::Act()
{
    TutorialManager* manager = TutorialManager::Instance();
    // Without `useCondition` the states are not looked at, and the tutorial moves on from wherever
    // it stands.
    if (_useCondition && !manager->IsInTutorialState(_tutorialStates))
        return;
    MoveOn(_type == ActionType::Branch, _branchIndex);
}

void PMTuFlag::Describe(Engine::TypeBuilder<PMTuFlag>& type)
{
    type.Field("target", &PMTuFlag::_target);
    type.Field("actionType", &PMTuFlag::_actionType);
    type.Field("flagName", &PMTuFlag::_flagName);
    type.Field("value", &PMTuFlag::_value);
}

void PMTuFlag::Act()
{
    TutorialManager* instant = TutorialManager::Instance();
    Flag* persistent = Flag::Instance();
    const bool isInstant = _target == Target::InstantFlag;
    // Adding is done by reading the flag and setting the sum: a flag at 3 with a value of 2 is set
    // to 5. A negative value subtracts.
    int value = _value;
    if (_actionType == ActionType::Add)
        value += isInstant ? instant->GetFlag(_flagName) : persistent->GetFlag(_flagName);
    if (isInstant)
        instant->SetFlag(_flagName, value);
    else
        persistent->SetFlag(_flagName, value);
}

void PMTuAction::Describe(Engine::TypeBuilder<PMTuAction>& type)
{
    type.Field("actionName", &PMTuAction::_actionName);
    type.Field("args", &PMTuAction::_args);
}

void PMTuAction::Act()
{
    MenuManager* menus = MenuManager::Instance();
    // A name other than `destroy` does nothing and reports nothing. Only the first argument is
    // used.
    if (_actionName != DestroyAction || _args.empty() || !menus)
        return;
    if (Engine::SceneObject* ui = menus->GetNamedUI(_args[0]).ui)
        ui->Destroy();
}

void OnButtonTuto::Option::Describe(Engine::TypeBuilder<Option>& type)
{
    type.Field("useCondition", &Option::useCondition);
    type.Field("tutorialStates", &Option::tutorialStates);
    type.Field("branchIndex", &Option::branchIndex);
    type.Field("allowFastRepeatClick", &Option::allowFastRepeatClick);
}

void OnButtonTuto::Describe(Engine::TypeBuilder<OnButtonTuto>& type)
{
    type.Field("type", &OnButtonTuto::_type);
    type.Field("option", &OnButtonTuto::_option);
}

std::string OnButtonTuto::FindContentProblem() const
{
    return TutorialManager::FindConditionProblem(_option.tutorialStates);
}

void OnButtonTuto::ButtonAct()
{
    TutorialManager* manager = TutorialManager::Instance();
    const bool isBounce = IsBounce(_clickedAt, RepeatClickSeconds);
    // An ignored bounce returns before the time is noted, so the limit runs from the last click
    // let through. After one at 5.00, a click at 5.06 is dropped, but one at 5.12 passes.
    if ((!_option.allowFastRepeatClick && isBounce) || !manager->IsInTutorial())
        return;
    if (!_option.useCondition || manager->IsInTutorialState(_option.tutorialStates))
        MoveOn(_type == ActionType::Branch, _option.branchIndex);
    // Noted even when the condition kept the tutorial where it was, so such a click also starts
    // the limit.
    _clickedAt = Engine::Clock::Time();
}

void PMTuMenu::Describe(Engine::TypeBuilder<PMTuMenu>& type)
{
    type.Field("actionType", &PMTuMenu::_actionType);
    type.Shorthand("objNames");
    type.Field("objNames", &PMTuMenu::_objNames);
}

void PMTuMenu::OnEnter()
{
    // Opening goes round the base class, so `actInExitState` has no effect on it: the screens open
    // on entry and close on exit. Closing or disabling all of them follows the base class and
    // reaches Act.
    if (_actionType != ActionType::Open) {
        PMInstantAction::OnEnter();
        return;
    }
    for (const std::string& name : TextsOf(_objNames))
        TutorialMenuManager::Instance()->OpenMenu(name);
    // Finishing does not close the screens; they stay until OnExit.
    Finish();
}

void PMTuMenu::OnExit()
{
    if (_actionType != ActionType::Open) {
        PMInstantAction::OnExit();
        return;
    }
    // The names are read again, not kept from OnEnter, so a name held in a variable has to stay
    // the same until the state is left.
    for (const std::string& name : TextsOf(_objNames))
        TutorialMenuManager::Instance()->CloseMenu(name);
}

void PMTuMenu::Act()
{
    // Next goes to the tutorial's machine again.
    TutorialManager::Instance()->tutorialStep = nullptr;
    if (_actionType == ActionType::CloseAll)
        TutorialMenuManager::Instance()->CloseAllMenu();
    else
        TutorialMenuManager::Instance()->DisableAllMenu();
}

void OnButtonTuFsmEvent::Describe(Engine::TypeBuilder<OnButtonTuFsmEvent>& type)
{
    type.Shorthand("eventName");
    type.Field("isDontRepeat", &OnButtonTuFsmEvent::_isDontRepeat);
    type.Field("eventName", &OnButtonTuFsmEvent::_eventName);
}

void OnButtonTuFsmEvent::ButtonAct()
{
    // An ignored click does not renew the time: after an event sent at 8.0, a click at 8.6 is
    // dropped and one at 9.1 sends again.
    if (_isDontRepeat && IsBounce(_clickedAt, RepeatSceneEventSeconds))
        return;
    TuFsmEntity::Send(_eventName);
    _clickedAt = Engine::Clock::Time();
}

} // namespace OrbPackage
