#pragma once

#include "engine/content/Enum.h"
#include "framework/ui/flow/SimpleActions.h"

// Actions on screens. In a scene without a menu manager they only finish.

namespace OrbPackage {

class MenuManager;

class PMScreenAction : public PMInstantAction {
protected:
    using Names = std::vector<Engine::MachineValue>;

    virtual void ActOn(MenuManager& manager) = 0;

private:
    void Act() final;
};

/// `PMMenu: {open: [a, b]}`, `{close: a}`, `{actionType: CloseAll}`, or `{package: [a, b], depth:
/// 1}`, which also closes every other screen. Against the depth of the PMMenu before, going deeper
/// closes in reverse, and coming back opens in reverse.
class PMMenu final : public PMScreenAction {
public:
    enum class ActionType { Open, Close, Package = 10, CloseAll = 20, DisableAll };

    static void Describe(Engine::TypeBuilder<PMMenu>& type);

    void OnFieldsWritten() override;
    std::string FindContentProblem() const override;

    static inline int lastDepth = 0;

private:
    void ActOn(MenuManager& manager) override;
    void SwitchPackage(MenuManager& manager, const std::vector<std::string>& names) const;

    int _depth = 0;
    ActionType _actionType = ActionType::Open;
    Names _objNames;
    /// The short forms, which become an action type and names once they have been read.
    Names _open, _close, _package;
};

ENGINE_ENUM(PMMenu::ActionType, Open, Close, Package, CloseAll, DisableAll)

/// `PMMenuPackage: [a, b]` opens these and closes all others, but for the `excpetNames`.
class PMMenuPackage final : public PMScreenAction {
public:
    static void Describe(Engine::TypeBuilder<PMMenuPackage>& type);

private:
    void ActOn(MenuManager& manager) override;

    Names _objNames;
    Names _excpetNames;
};

/// Gives each screen the state of the same index, as a text.
class PMMenuSwitch final : public PMScreenAction {
public:
    static void Describe(Engine::TypeBuilder<PMMenuSwitch>& type);

private:
    void ActOn(MenuManager& manager) override;

    Names _objNames;
    Names _switchNames;
};

/// Gives each screen the state of the same index, as a number.
class PMMenuSwitchNum final : public PMScreenAction {
public:
    static void Describe(Engine::TypeBuilder<PMMenuSwitchNum>& type);

private:
    void ActOn(MenuManager& manager) override;

    Names _objNames;
    std::vector<int> _switchNum;
};

/// `PMMenuOption: true` opens the default back screen whenever the player returns to the game.
class PMMenuOption final : public PMScreenAction {
public:
    static void Describe(Engine::TypeBuilder<PMMenuOption>& type);

private:
    void ActOn(MenuManager& manager) override;

    bool _enableGetAppFocusMenu = false;
};

} // namespace OrbPackage
