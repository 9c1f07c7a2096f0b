#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage::Climbing {

/// Lets its object take the place of another, as wreckage does that of what broke.
class HideWhileShown final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HideWhileShown>& type);

private:
    void OnEnabled() override { _target->SetActive(false); }
    void OnDisabled() override;

    Engine::Handle<Engine::SceneObject> _target;
};

} // namespace OrbPackage::Climbing
