#pragma once

#include "engine/ui/AnchoredRect.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

/// Keeps a marker beside the player's head, which warns when one more miss would end the climb.
/// The marker is anchored at the middle of the canvas.
class UIPlayerTrail final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<UIPlayerTrail>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

private:
    void DoOnEnable() override;
    void DoOnDisable() override;
    void OnPowerChange(float pow);

    Engine::Handle<Engine::AnchoredRect> _uiTarget;
    Engine::Handle<Engine::SceneObject> _oPowWarning;
    Engine::Vec2 _uiOffset;
};

} // namespace OrbPackage::Climbing
