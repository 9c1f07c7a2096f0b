#pragma once

#include "engine/render/Camera.h"
#include "framework/core/Singleton.h"

namespace OrbPackage::Climbing {

/// Lets a camera see other layers during a fever.
class CamLayerControl final : public Singleton<CamLayerControl> {
public:
    static void Describe(Engine::TypeBuilder<CamLayerControl>& type);

    void IsFeverChange(bool isFever);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Handle<Engine::Camera> cam;
    std::vector<std::string> defaultLayer;
    std::vector<std::string> feverLayer;
};

} // namespace OrbPackage::Climbing
