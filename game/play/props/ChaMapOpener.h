#pragma once

#include "engine/anim/Animator.h"

namespace OrbPackage::Climbing {

/// A map that a waiting character's clips unfold and fold. The count before a climb puts it away.
class ChaMapOpener final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChaMapOpener>& type);

    void OpenMap() { Show("open"); }
    void CloseMap() { Show("close"); }
    void DisableMap() { _mapObj->SetActive(false); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Show(std::string_view state);

    Engine::Handle<Engine::SceneObject> _mapObj;
    Engine::Handle<Engine::Animator> _mapAnim;
};

} // namespace OrbPackage::Climbing
