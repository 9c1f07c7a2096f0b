#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/menu/Menu.h"

namespace OrbPackage::Climbing {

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
