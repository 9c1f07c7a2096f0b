/*
 * Declares the quit dialog, which handles the back key as well as its own buttons.
 */
#pragma once

#include "framework/ui/dialogs/PauseGame.h"
#include "framework/ui/menu/MenuWithTween.h"

namespace OrbPackage::Climbing {

/// Asks whether to quit, with the game paused.
class ModalExitGame final : public PausingMenu<MenuWithTween<ModalExitGame>>,
                            public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<ModalExitGame>& type);

    void Opening() override;
    // Back counts as No, so pressing it closes the dialog and never quits the game.
    void OnBackEvent() override { OnButtonNo(); }

    void OnButtonYes();
    void OnButtonNo() { CloseMenu(); }
    void OnButtonMoreGame();
    void OnButtonSkyladder();
};

} // namespace OrbPackage::Climbing
