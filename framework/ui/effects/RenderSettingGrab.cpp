/*
 * Copies the ambient colour, sky, fog and main light of the current render settings into an asset,
 * and later writes them over whichever settings are current then. GrabRenderSetting and
 * AdjustSetting mirror each other, so a value added to one belongs in the other and in Describe.
 * The main light is stored as plain values and looked up again by tag on each call. The lightmap
 * types below are separate: they only record a map index for a list of renderers.
 */
#include "framework/ui/effects/RenderSettingGrab.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"

namespace OrbPackage {
namespace {

Engine::DirectionalLight* FindMainLight()
{
    // A missing object and an object without an Environment both give null. The result points into
    // that component, so use it at once and don't keep it.
    const Engine::SceneObject* object = Engine::FindObjectTagged("MainLight");
    auto* environment = object ? object->Get<Engine::Environment>() : nullptr;
    return environment ? &environment->key : nullptr;
}

} // namespace

void RenderSettingGrab::Describe(Engine::TypeBuilder<RenderSettingGrab>& type)
{
    type.Field("_ambientSkyColor", &RenderSettingGrab::_ambientSkyColor);
    type.Field("_skyBox", &RenderSettingGrab::_skyBox);
    type.Field("_fog", &RenderSettingGrab::_fog);
    type.Field("_fogColor", &RenderSettingGrab::_fogColor);
    type.Field("_fogMode", &RenderSettingGrab::_fogMode);
    type.Field("_fogDensity", &RenderSettingGrab::_fogDensity);
    type.Field("_useMainLight", &RenderSettingGrab::_useMainLight);
    type.Field("_mainLightColor", &RenderSettingGrab::_mainLightColor);
    type.Field("_mainLightIntensity", &RenderSettingGrab::_mainLightIntensity);
}

void RenderSettingGrab::GrabRenderSetting()
{
    const Engine::RenderSettings& scene = Engine::RenderSettings::Current();
    _ambientSkyColor = scene.ambientSky;
    _skyBox = scene.sky;
    _fog = scene.fog.enabled;
    _fogColor = scene.fog.color;
    _fogMode = scene.fog.mode;
    _fogDensity = scene.fog.density;

    const Engine::DirectionalLight* light = FindMainLight();
    // Absence is recorded too: after a grab without a main light, AdjustSetting leaves the light
    // of the target scene alone.
    _useMainLight = light != nullptr;
    if (light) {
        _mainLightColor = light->color;
        _mainLightIntensity = light->intensity;
    }
}

void RenderSettingGrab::AdjustSetting() const
{
    Engine::RenderSettings& scene = Engine::RenderSettings::Current();
    scene.ambientSky = _ambientSkyColor;
    // An empty _skyBox writes the scene's own sky back, which changes nothing. The ambient and fog
    // values have no such empty state and overwrite.
    scene.sky = _skyBox.value_or(scene.sky);
    scene.fog.enabled = _fog;
    scene.fog.color = _fogColor;
    scene.fog.mode = _fogMode;
    scene.fog.density = _fogDensity;

    if (Engine::DirectionalLight* light = _useMainLight ? FindMainLight() : nullptr) {
        light->color = _mainLightColor;
        light->intensity = _mainLightIntensity;
    }
}

void LightRenderInfo::Describe(Engine::TypeBuilder<LightRenderInfo>& type)
{
    // lightmapIndex is not described as a field; ApplyLightMapInfo sets it at run time.
    type.Field("render", &LightRenderInfo::render);
    type.Field("lightmapScaleOffset", &LightRenderInfo::lightmapScaleOffset);
}

void LightmapCoodiCache::Describe(Engine::TypeBuilder<LightmapCoodiCache>& type)
{
    type.Field("applyOnEnable", &LightmapCoodiCache::applyOnEnable);
    type.Field("lightmapRenderInfo", &LightmapCoodiCache::lightmapRenderInfo);
    type.Method("ApplyLightMapInfo", &LightmapCoodiCache::ApplyLightMapInfo);
}

void LightmapCoodiCache::OnEnabled()
{
    if (applyOnEnable)
        ApplyLightMapInfo(0);
}

void LightmapCoodiCache::ApplyLightMapInfo(int lightmapIndex)
{
    // Entries are taken by reference so that the index lands in the stored list. An entry without
    // a renderer keeps the index it had.
    for (LightRenderInfo& info : lightmapRenderInfo)
        if (info.render)
            info.lightmapIndex = lightmapIndex;
}

} // namespace OrbPackage
