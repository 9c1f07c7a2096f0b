#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/menu/Menu.h"
#include "framework/ui/tabs/TabSelect.h"

namespace OrbPackage::Climbing {

/// The buttons that lead on from the results. Only the first press counts, since the page stays
/// on screen while the next scene loads.
class UIGameResultNext final : public Engine::Component, public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<UIGameResultNext>& type);

    void UpdateUI();
    void OnButtonNext();
    void OnButtonNextArea();
    void OnButtonRetry();
    void OnButtonExit();
    void OnBackEvent() override { OnButtonExit(); }

private:
    void OnEnabled() override;

    void LeaveWith(const char* event);

    /// The main button: try again, next stage, next area, finish.
    TabSelectValue _btnState;
    /// A lesser retry button, for when the main one leads on.
    Engine::Handle<Engine::SceneObject> _btnRetry;
    bool _isLeaving = false;
};

} // namespace OrbPackage::Climbing
