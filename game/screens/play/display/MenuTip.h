#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/dialogs/PauseGame.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/menu/MenuWithTween.h"

namespace OrbPackage::Climbing {

/// A piece of advice that holds the climb still until it is closed.
class MenuTip final : public PausingMenu<MenuWithTween<MenuTip>>, public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<MenuTip>& type);

    /// The callback runs once, when the player closes the tip.
    void Init(std::function<void()> callback) { _callback = std::move(callback); }
    void OnButtonClose();

    void Opening() override;
    void Closing() override;
    void OnBackEvent() override;

private:
    bool _pauseTime = true;
    bool _disableBackProc = false;
    std::function<void()> _callback;
};

/// Says that a rival has dropped out of the race.
class MenuRetireMessage final : public MenuWithAnimator<MenuRetireMessage> {
public:
    static void Describe(Engine::TypeBuilder<MenuRetireMessage>& type);

    /// Opens the scene's message, or rewrites it while it still shows.
    static void Announce(const std::string& name);

    /// Either may be left out, which keeps what the screen has.
    void Init(Engine::Sprite* spr, const std::string& name);

private:
    Engine::Handle<Engine::Image> _iProfile;
    Engine::Handle<Engine::Label> _tMsg;
};

/// The pause dialog. Leaving and restarting only tell the state machine, which clears the screens.
class ModalInGameExit final : public PausingMenu<MenuWithTween<ModalInGameExit>>,
                              public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<ModalInGameExit>& type);

    void OnButtonYes() { GiveUp("EXIT"); }
    void OnButtonSub() { GiveUp("RELOAD"); }
    void OnButtonNo() { CloseMenu(); }

    void Opening() override;
    void OnBackEvent() override { OnButtonNo(); }

private:
    void GiveUp(const char* event) const;
};

/// Gives a display's pause button and the back key the scene's default back screen.
class UIPause final : public Engine::Component, public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<UIPause>& type);

    void OnButtonPause();
    void GameExit();
    void OnBackEvent() override { OnButtonPause(); }
};

/// Takes back one pause whenever it is enabled.
class UIForceResume final : public Engine::Component {
private:
    void OnEnabled() override;
};

} // namespace OrbPackage::Climbing
