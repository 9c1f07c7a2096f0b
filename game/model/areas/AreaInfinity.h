#pragma once

#include "game/model/areas/Area.h"
#include "game/model/wall/SnippetVar.h"

namespace OrbPackage::Climbing {

/// A wall without a top. Its curves run over the player's step.
class AreaInfinity final : public Area {
public:
    static void Describe(Engine::TypeBuilder<AreaInfinity>& type);

    bool _isPreDesignedMode = false;
    Engine::Curve _straightMinHeight;
    Engine::Curve _straightMaxHeight;
    /// Percent.
    Engine::Curve _rockThrowRatio;
    /// Seconds for the period that starts at that step.
    Engine::Curve _goalTimePerPeriod;
    SnippetVar _snippetVar;
    Engine::Handle<RenderSettingGrab> _renderSettingGrab;
};

} // namespace OrbPackage::Climbing
