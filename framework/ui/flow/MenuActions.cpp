/*
 * Opens, closes and switches screens from within a state machine. PMScreenAction finds the menu
 * manager and hands it to the ActOn of the concrete action. Screen names are machine values that
 * are turned into text only when the action acts, so a variable counts with its present value. All
 * PMMenu actions share lastDepth, which tells a package switch whether the flow goes deeper or
 * comes back.
 */
#include "framework/ui/flow/MenuActions.h"

#include "engine/base/ScopedValue.h"
#include "engine/content/TypeBuilder.h"
#include "framework/ui/menu/MenuManager.h"

namespace OrbPackage {
namespace {

void OpenEach(MenuManager& manager, const std::vector<std::string>& names)
{
    // An empty name, such as that of a value that holds nothing, is skipped.
    for (const std::string& name : names)
        if (!name.empty())
            manager.OpenMenu(name);
}

void CloseAllBut(MenuManager& manager, const std::vector<std::string>& keptNames)
{
    for (Menu* menu : manager.OpenMenus())
        if (menu && std::ranges::count(keptNames, menu->Name()) == 0)
            manager.CloseMenu(menu);
}

} // namespace

void PMScreenAction::Act()
{
    if (MenuManager* manager = MenuManager::Instance())
        ActOn(*manager);
}

void PMMenu::Describe(Engine::TypeBuilder<PMMenu>& type)
{
    type.Shorthand("open");
    type.Field("depth", &PMMenu::_depth);
    type.Field("actionType", &PMMenu::_actionType);
    type.Field("objNames", &PMMenu::_objNames).Names("screen");
    type.Field("open", &PMMenu::_open).Names("screen");
    type.Field("close", &PMMenu::_close).Names("screen");
    type.Field("package", &PMMenu::_package).Names("screen");
    type.Static("lastDepth", &lastDepth);
}

void PMMenu::OnFieldsWritten()
{
    // Moves the first short form that is filled into _objNames and leaves its source empty. With
    // `{open: a, close: b}`, open gives _objNames [a] and the type Open; close then finds
    // _objNames filled and keeps b, which FindContentProblem reports as a conflict.
    const auto take = [this](Names& names, ActionType actionType) {
        if (names.empty() || !_objNames.empty())
            return;
        _objNames = std::exchange(names, {});
        _actionType = actionType;
    };
    take(_open, ActionType::Open);
    take(_close, ActionType::Close);
    take(_package, ActionType::Package);
}

std::string PMMenu::FindContentProblem() const
{
    const bool areAllTaken = _open.empty() && _close.empty() && _package.empty();
    return areAllTaken ? "" : "a PMMenu takes only one of open, close, package and objNames";
}

void PMMenu::ActOn(MenuManager& manager)
{
    const std::vector<std::string> names = TextsOf(_objNames);
    switch (_actionType) {
    case ActionType::Open:
        OpenEach(manager, names);
        break;
    case ActionType::Close:
        for (const std::string& name : names)
            manager.CloseMenu(name);
        break;
    case ActionType::Package:
        SwitchPackage(manager, names);
        break;
    case ActionType::CloseAll:
        manager.CloseAllMenuInPool();
        break;
    case ActionType::DisableAll:
        manager.DisableAllMenuInPool();
        break;
    }
    // Must come after the switch, because SwitchPackage compares with the depth of the PMMenu
    // before. Every action type sets it, so a plain open without a depth puts it back to 0.
    lastDepth = _depth;
}

void PMMenu::SwitchPackage(MenuManager& manager, const std::vector<std::string>& names) const
{
    // The flag is set separately for closing and opening. From depth 0 to 1, closing runs with 0 <
    // 1, true, and opening with 1 < 0, false; from 1 to 0 it is the other way round. At equal
    // depths both are false.
    const Engine::ScopedValue direction(Menu::isReverseOpen, lastDepth < _depth);
    CloseAllBut(manager, names);
    Menu::isReverseOpen = _depth < lastDepth;
    OpenEach(manager, names);
}

void PMMenuPackage::Describe(Engine::TypeBuilder<PMMenuPackage>& type)
{
    type.Shorthand("objNames");
    type.Field("objNames", &PMMenuPackage::_objNames).Names("screen");
    type.Field("excpetNames", &PMMenuPackage::_excpetNames).Names("screen");
}

void PMMenuPackage::ActOn(MenuManager& manager)
{
    const std::vector<std::string> names = TextsOf(_objNames);
    std::vector<std::string> kept = TextsOf(_excpetNames);
    // The screens to open are kept as well, so one that is already open is not closed first.
    kept.insert(kept.end(), names.begin(), names.end());
    CloseAllBut(manager, kept);
    OpenEach(manager, names);
}

void PMMenuSwitch::Describe(Engine::TypeBuilder<PMMenuSwitch>& type)
{
    type.Field("objNames", &PMMenuSwitch::_objNames).Names("screen");
    type.Field("switchNames", &PMMenuSwitch::_switchNames);
}

void PMMenuSwitch::ActOn(MenuManager& manager)
{
    // The lists are paired by index up to the shorter one: with three screens and two states, the
    // third screen is left alone. An empty state skips its screen without shifting the pairs after
    // it.
    for (std::size_t i = 0; i < std::min(_objNames.size(), _switchNames.size()); ++i)
        if (const std::string state = TextOf(_switchNames[i]); !state.empty())
            manager.StateChangeMenu(state, TextOf(_objNames[i]));
}

void PMMenuSwitchNum::Describe(Engine::TypeBuilder<PMMenuSwitchNum>& type)
{
    type.Field("objNames", &PMMenuSwitchNum::_objNames).Names("screen");
    type.Field("switchNum", &PMMenuSwitchNum::_switchNum);
}

void PMMenuSwitchNum::ActOn(MenuManager& manager)
{
    // Unlike the text form, no number means "leave as is": 0 is passed on like any other.
    for (std::size_t i = 0; i < std::min(_objNames.size(), _switchNum.size()); ++i)
        manager.StateChangeMenu(_switchNum[i], TextOf(_objNames[i]));
}

void PMMenuOption::Describe(Engine::TypeBuilder<PMMenuOption>& type)
{
    type.Shorthand("enableGetAppFocusMenu");
    type.Field("enableGetAppFocusMenu", &PMMenuOption::_enableGetAppFocusMenu);
}

void PMMenuOption::ActOn(MenuManager& manager)
{
    manager.enableGetAppFocusMenu = _enableGetAppFocusMenu;
}

} // namespace OrbPackage
