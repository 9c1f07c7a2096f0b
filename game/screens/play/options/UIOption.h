#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "framework/ui/tabs/TabSelect.h"

namespace OrbPackage::Climbing {

/// The panel of settings. Changes take effect at once, and are stored when it closes.
class UIOption final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIOption>& type);

    void UpdateUI();

    void OnButtonMusic();
    void OnButtonEffect();
    void OnButtonHandSide(int num);
    void OnButtonSyncUp();
    void OnButtonSyncDown();
    void OnButtonLanguage();
    void OnButtonRate();
    void OnButtonTerms();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void ShiftSync(float seconds);

    Engine::Handle<Engine::SceneObject> _oBgmCheck;
    Engine::Handle<Engine::SceneObject> _oEffectCheck;
    TabSelectValue _handSideState;
    Engine::Handle<Engine::Label> _tLanguage;
    Engine::Handle<Engine::Label> _tSync;
};

} // namespace OrbPackage::Climbing
