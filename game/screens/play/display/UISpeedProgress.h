#pragma once

#include "engine/ui/Group.h"
#include "game/screens/play/display/StepProgress.h"

namespace OrbPackage::Climbing {

/// The way to a Speed stage's goal, with a mark for each of the wall's rising medal lines.
class UISpeedProgress final : public StepProgress {
public:
    static void Describe(Engine::TypeBuilder<UISpeedProgress>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

private:
    void DoOnEnable() override;
    float FractionAt(int step) const override;

    std::vector<Engine::Handle<Engine::Group>> _aMedalMark;
    /// One for each mark. Unless authored, those of the scene's MedalLineControl.
    std::vector<Engine::Handle<Engine::SceneObject>> _aMedalLine;
    Engine::Vec2 _holderDist;
};

} // namespace OrbPackage::Climbing
