#pragma once

#include "engine/content/Asset.h"
#include "engine/render/RenderSettings.h"

#include <optional>

namespace OrbPackage {

/// A snapshot of a scene's light and air, which can be laid over another scene.
class RenderSettingGrab final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<RenderSettingGrab>& type);

    void GrabRenderSetting();
    /// The main light changes only in a scene that has an object tagged "MainLight".
    void AdjustSetting() const;

private:
    Engine::Color _ambientSkyColor;
    /// Without one, the scene keeps its own.
    std::optional<Engine::Sky> _skyBox;
    bool _fog = false;
    Engine::Color _fogColor;
    Engine::FogMode _fogMode = Engine::FogMode::Linear;
    float _fogDensity = 0;
    bool _useMainLight = false;
    Engine::Color _mainLightColor;
    float _mainLightIntensity = 1;
};

} // namespace OrbPackage
