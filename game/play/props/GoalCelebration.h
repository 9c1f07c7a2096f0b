#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage::Climbing {

/// The root of what plays at the goal. Its camera sets out from where the game's stood and flies to
/// its own authored place, and its animator says when the results may follow.
class GoalCelebration final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GoalCelebration>& type);

    void EndAniEvent();

private:
    void OnEnabled() override;

    Engine::Handle<Engine::SceneObject> _camera;
    float _flightSeconds = 0;
};

} // namespace OrbPackage::Climbing
