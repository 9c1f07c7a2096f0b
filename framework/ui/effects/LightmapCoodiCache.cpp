/*
 * Stores which lightmap index was last applied to a list of renderers, either on enabling or when
 * called by name. Only the stored records change; the renderers themselves are not touched.
 */
#include "framework/ui/effects/LightmapCoodiCache.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void LightRenderInfo::Describe(Engine::TypeBuilder<LightRenderInfo>& type)
{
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

// Every entry that has a renderer gets the same index, while an entry without one keeps its old
// value.
void LightmapCoodiCache::ApplyLightMapInfo(int lightmapIndex)
{
    for (LightRenderInfo& info : lightmapRenderInfo)
        if (info.render)
            info.lightmapIndex = lightmapIndex;
}

} // namespace OrbPackage
