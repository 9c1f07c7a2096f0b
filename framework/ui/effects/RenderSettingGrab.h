#pragma once

#include "engine/content/Asset.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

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

/// Where a renderer's light lies in a baked map.
struct LightRenderInfo {
    static void Describe(Engine::TypeBuilder<LightRenderInfo>& type);

    Engine::Handle<Engine::Renderer> render;
    Engine::Vec4 lightmapScaleOffset;
    /// -1 until a map has been applied.
    int lightmapIndex = -1;
};

/// Remembers the lightmap coordinates of a template's renderers. Our models carry their light in
/// their vertex colours, so drawing does not consult it.
class LightmapCoodiCache final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LightmapCoodiCache>& type);

    void ApplyLightMapInfo(int lightmapIndex);
    /// No renderer has coordinates of its own to give.
    void GrabLightmapRenderInfo() { lightmapRenderInfo.clear(); }

    bool applyOnEnable = false;
    std::vector<LightRenderInfo> lightmapRenderInfo;

private:
    void OnEnabled() override;
};

/// Marks the odds and ends of a song's background.
class RhythmBgMiscProvider final : public Engine::Component {};

} // namespace OrbPackage
