#pragma once

#include "engine/ui/Label.h"
#include "framework/ui/menu/MenuWithTween.h"

namespace OrbPackage::Climbing {

/// The lobby's bottom bar: it names the page, whose state is a text key, and takes the back key.
class UIBottomState final : public MenuImmediatly<UIBottomState>, public IMenuManagerEventHandler {
public:
    static void Describe(Engine::TypeBuilder<UIBottomState>& type);

    using MenuImmediatly::StateChange;
    void StateChange(const std::string& menuState) override;
    void OnBackEvent() override;
    void OnButtonEquipment();

private:
    Engine::Handle<Engine::Label> _tState;
    std::string _backEvent;
};

} // namespace OrbPackage::Climbing
