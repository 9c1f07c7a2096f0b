#include "game/play/props/GoalCelebration.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/flow/FsmEntity.h"

namespace OrbPackage::Climbing {

void GoalCelebration::Describe(Engine::TypeBuilder<GoalCelebration>& type)
{
    type.Method("EndAniEvent", &GoalCelebration::EndAniEvent);
}

void GoalCelebration::EndAniEvent()
{
    FsmEntity::SendEvent("NEXT");
}

} // namespace OrbPackage::Climbing
