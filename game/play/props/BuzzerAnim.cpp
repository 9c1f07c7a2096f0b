/*
 * Moves its object along its own up axis at a speed read from a curve, whose time starts at 0
 * whenever the component is enabled.
 */
#include "game/play/props/BuzzerAnim.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void BuzzerAnim::Describe(Engine::TypeBuilder<BuzzerAnim>& type)
{
    type.Field("_moveCurve", &BuzzerAnim::_moveCurve);
}

void BuzzerAnim::DoOnEnable()
{
    _startTime = Engine::Clock::Time();
}

void BuzzerAnim::OnUpdate(float deltaTime, float, float currentTime, float)
{
    const float speed = _moveCurve.Evaluate(currentTime - _startTime);
    // Multiplying by deltaTime makes the distance independent of the frame rate.
    Owner().SetPosition(Owner().Position() + Owner().Up() * (speed * deltaTime));
}

} // namespace OrbPackage::Climbing
