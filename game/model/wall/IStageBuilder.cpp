/*
 * Applies the render settings that a builder supplies; the base supplies none, so nothing changes.
 */
#include "game/model/wall/IStageBuilder.h"

#include "framework/ui/effects/RenderSettingGrab.h"

namespace OrbPackage::Climbing {

void IStageBuilder::ApplyRenderSnapshot() const
{
    if (const RenderSettingGrab* snapshot = RenderSnapshot())
        snapshot->AdjustSetting();
}

} // namespace OrbPackage::Climbing
