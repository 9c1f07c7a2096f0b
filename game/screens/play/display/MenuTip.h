#pragma once

#include "framework/ui/dialogs/PauseGame.h"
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

} // namespace OrbPackage::Climbing
