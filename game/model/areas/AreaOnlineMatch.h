#pragma once

#include "engine/scene/SceneObject.h"
#include "game/model/areas/Area.h"

namespace OrbPackage::Climbing {

/// The wall of a duel for an entry fee. Heights are in steps.
class AreaOnlineMatch final : public Area {
public:
    static void Describe(Engine::TypeBuilder<AreaOnlineMatch>& type);

    bool _isPreDesignedMode = false;
    /// At the lowest fee.
    int _goalHeight = 0;
    int _straightMinHeight = 0;
    int _straightMaxHeight = 0;
    /// Percent at each step.
    int _rockThrowRatio = 0;
    Engine::Handle<Engine::SceneObject> _showcasePrefab;
    Engine::Handle<RenderSettingGrab> _renderSettingGrab;
};

} // namespace OrbPackage::Climbing
