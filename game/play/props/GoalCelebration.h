#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage::Climbing {

/// The root of what plays at the goal. Its animator tells it when the results may follow.
class GoalCelebration final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GoalCelebration>& type);

    void EndAniEvent();
};

} // namespace OrbPackage::Climbing
