#pragma once

#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/ui/menu/Menu.h"

// Components that content puts on a screen's object, to add to it without code.

namespace OrbPackage {

/// Screens that open and close with this one, without entering the manager's open list.
class MenuLink final : public Engine::Component, public IMenuEventHandler {
public:
    static void Describe(Engine::TypeBuilder<MenuLink>& type);

private:
    void OnMenuOpening() override;
    void OnMenuStateChange() override;
    void OnMenuClosing() override;

    std::vector<Engine::Handle<Menu>> _menuList;
};

/// `MenuOptAudio: whoosh` sounds at the opening.
class MenuOptAudio final : public Engine::Component, public IMenuEventHandler {
public:
    static void Describe(Engine::TypeBuilder<MenuOptAudio>& type);

private:
    void OnMenuOpening() override;
    void OnMenuLive() override;
    void OnMenuStateChange() override;
    void OnMenuClosing() override;

    std::string _openingAudio;
    std::string _liveAudio;
    std::string _closingAudio;
    std::string _stateChangeAudio;
};

/// Selects a control as the screen opens.
class MenuOptFocusUI final : public Engine::Component, public IMenuEventHandler {
public:
    static void Describe(Engine::TypeBuilder<MenuOptFocusUI>& type);

private:
    void OnMenuOpening() override;

    Engine::Handle<Engine::SceneObject> _focusBtn;
};

/// `TimeToCloseUpdatable: 2` closes the screen that many seconds after each opening.
class TimeToCloseUpdatable final : public UpdatableMonobehaviour, public IMenuEventHandler {
public:
    static void Describe(Engine::TypeBuilder<TimeToCloseUpdatable>& type);

private:
    void OnMenuOpening() override;
    void OnUpdate(float, float, float currentTime, float currentRealTime) override;

    float _destroyTime = 0;
    bool _isRealTime = false;
    float _endTime = 0;
    bool _isClosed = true;
};

/// Makes its element known to the menu manager by name while it is enabled.
class NamedUI final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NamedUI>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::string _uiName;
    /// Stays known when it is disabled.
    bool _persistObj = false;
    /// Leaves the name to an element that has it already.
    bool _onlyOne = false;
};

/// Makes the button on its object known to the menu manager by name while it is enabled, so that a
/// tutorial step can press it for the player or lay a frame over it.
class NamedButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NamedButton>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::string _buttonName;
};

} // namespace OrbPackage
