#pragma once

#include "engine/ui/Label.h"
#include "game/screens/play/display/StepProgress.h"

namespace OrbPackage::Climbing {

/// The way to the next Infinity checkpoint, with a second marker for the time used up.
class UIInfinityProgress final : public StepProgress {
public:
    static void Describe(Engine::TypeBuilder<UIInfinityProgress>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

private:
    float FractionAt(int step) const override;

    Engine::Handle<Engine::SceneObject> _aTimeMarker;
};

/// Names the height of the checkpoint just passed.
class UIInfinityLimitMessage final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIInfinityLimitMessage>& type);

    void UpdateUI();

private:
    void OnEnabled() override { UpdateUI(); }

    Engine::Handle<Engine::Label> _tHeight;
};

} // namespace OrbPackage::Climbing
