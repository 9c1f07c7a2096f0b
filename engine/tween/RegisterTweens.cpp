/*
 * Hooks the update of all tweens into the Tweens phase of the frame loop.
 */
#include "engine/tween/RegisterTweens.h"

#include "engine/scene/FrameLoop.h"
#include "engine/tween/Tween.h"

namespace Engine {

void RegisterTweens()
{
    FrameLoop::Add(FramePhase::Tweens, &Tween::UpdateAll);
}

} // namespace Engine
