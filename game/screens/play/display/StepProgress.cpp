#include "game/screens/play/display/StepProgress.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/player/PlayerState.h"

namespace OrbPackage::Climbing {

void StepProgress::Describe(Engine::TypeBuilder<StepProgress>& type)
{
    type.Base<UpdatableMonobehaviour>();
    type.Field("_pStart", &StepProgress::_pStart);
    type.Field("_pGoal", &StepProgress::_pGoal);
    type.Field("_aMarker", &StepProgress::_aMarker);
}

void StepProgress::DoOnEnable()
{
    PlayerState::Main->_playerUpStep.Add(this, &StepProgress::OnPlayerUpStepChange);
    _shown = _target = 0;
    Place(*_aMarker, 0);
}

void StepProgress::DoOnDisable()
{
    PlayerState::Main->_playerUpStep.RemoveAllOf(this);
}

void StepProgress::OnUpdate(float deltaTime, float, float, float)
{
    constexpr float CatchUpPerSecond = 20;
    _shown = Engine::Lerp(_shown, _target, deltaTime * CatchUpPerSecond);
    Place(*_aMarker, _shown);
}

void StepProgress::Place(Engine::SceneObject& mark, float fraction) const
{
    mark.SetPosition(Engine::Lerp(_pStart->Position(), _pGoal->Position(), fraction));
}

} // namespace OrbPackage::Climbing
