/*
 * Flies the celebration's camera from the game camera's pose to its authored one, and sends the
 * flow on when the animation ends. It also moves the buzzer, by a speed curve timed from its
 * enabling.
 */
#include "game/play/props/GoalCelebration.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/play/cameras/CamAnimControl.h"

namespace OrbPackage::Climbing {

void GoalCelebration::Describe(Engine::TypeBuilder<GoalCelebration>& type)
{
    type.Field("_camera", &GoalCelebration::_camera);
    type.Field("_flightSeconds", &GoalCelebration::_flightSeconds);
    type.Method("EndAniEvent", &GoalCelebration::EndAniEvent);
}

void GoalCelebration::OnEnabled()
{
    const CamAnimControl* game = CamAnimControl::Instance();
    // Without a game camera to start from, the celebration's camera simply stays at its authored
    // place.
    if (!game)
        return;
    // The authored pose must be read before the next lines overwrite it, since it is where the
    // flight ends.
    const Engine::Vec3 position = _camera->LocalPosition();
    const Engine::Vec3 angles = _camera->LocalEuler();
    _camera->SetPosition(game->_cam->Owner().Position());
    _camera->SetRotation(game->_cam->Owner().Rotation());
    Engine::Tween::Group(this)
        .Append(Engine::Tweens::MoveLocal(_camera, position, _flightSeconds))
        .Join(Engine::Tweens::RotateLocal(_camera, angles, _flightSeconds))
        .Eased(Engine::Ease::InOutSine);
}

void GoalCelebration::EndAniEvent()
{
    FsmEntity::SendEvent("NEXT");
}

void BuzzerAnim::Describe(Engine::TypeBuilder<BuzzerAnim>& type)
{
    type.Field("_moveCurve", &BuzzerAnim::_moveCurve);
}

// Restarts the curve's clock, so every enabling plays the flight from its beginning.
void BuzzerAnim::DoOnEnable()
{
    _startTime = Engine::Clock::Time();
}

void BuzzerAnim::OnUpdate(float deltaTime, float, float currentTime, float)
{
    const float speed = _moveCurve.Evaluate(currentTime - _startTime);
    Owner().SetPosition(Owner().Position() + Owner().Up() * (speed * deltaTime));
}

} // namespace OrbPackage::Climbing
