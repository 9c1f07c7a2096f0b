#pragma once

#include "engine/render/Renderer.h"

namespace OrbPackage {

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
