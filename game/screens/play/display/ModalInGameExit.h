#pragma once

#include "framework/ui/dialogs/PauseGame.h"
#include "framework/ui/menu/MenuWithTween.h"

namespace OrbPackage::Climbing {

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

} // namespace OrbPackage::Climbing
