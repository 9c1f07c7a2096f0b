#pragma once

#include "game/model/backgrounds/BgControl.h"

namespace OrbPackage::Climbing {

/// A BgControl that has no summit and no last tile in Infinity.
class InfinityBgControl final : public BgControl {
public:
    static void Describe(Engine::TypeBuilder<InfinityBgControl>& type);

    InfinityBgControl() { _tileHeight = 50; }

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

private:
    void DoOnEnable() override;

    /// The ground, which the head start hides.
    Engine::Handle<Engine::SceneObject> _currentInfinityField;
    bool _isEndless = false;
};

} // namespace OrbPackage::Climbing
