#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/menu/Menu.h"

namespace OrbPackage::Climbing {

/// Beside a MenuTip: lifts a climbing button above the tip and points at it. Pressing that button
/// climbs as usual, and closes the tip.
class UIFocusBtn final : public Engine::Component, public IMenuEventHandler {
public:
    static void Describe(Engine::TypeBuilder<UIFocusBtn>& type);

    void OnMenuClosing() override { _aTouchMark->SetActive(false); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnButtonTouch(int num);

    /// The button's code, and its name in the menu manager.
    int _btnIndex = 0;
    std::string _targetUIName;
    Engine::Handle<Engine::SceneObject> _aTouchMark;
    Engine::Handle<Engine::SceneObject> _uiAttachAnchor;
};

} // namespace OrbPackage::Climbing
