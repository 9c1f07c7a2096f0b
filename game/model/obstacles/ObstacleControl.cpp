#include "game/model/obstacles/ObstacleControl.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/Audio.h"
#include "game/model/climb/GameState.h"
#include "game/play/cameras/CamAnimControl.h"

namespace OrbPackage::Climbing {

void ObstacleControl::Describe(Engine::TypeBuilder<ObstacleControl>& type)
{
    type.Field("_obstacle", &ObstacleControl::_obstacle);
}

void ObstacleControl::Init(Holder* h, const HolderEvent& e)
{
    _holder = h;
    _event = e;
    for (ObstacleComp* part : _obstacle)
        if (part)
            part->Init(e);
}

void ObstacleControl::IsFeverTimeChange(bool isFeveTime)
{
    if (GameState::Instance()->_isGameEnd)
        return;
    const bool wasFever = std::exchange(_isFever, isFeveTime);
    if (isFeveTime)
        OnFeverStart();
    else if (wasFever)
        OnFeverEnd();
}

void ObstacleControl::OnEnabled()
{
    if (GameState* climb = GameState::Instance())
        climb->_isFeverTime.Add(this, &ObstacleControl::IsFeverTimeChange);
}

void ObstacleControl::OnDisabled()
{
    if (GameState* climb = GameState::Instance())
        climb->_isFeverTime.RemoveAllOf(this);
    OnGameRetry.RemoveAllOf(this);
    if (_holder) {
        _holder->OnHolderActive.RemoveAllOf(this);
        _holder->OnHolderReset.RemoveAllOf(this);
    }
}

void ObstacleControl::PlaySound(std::string_view name) const
{
    Audio::PlayOneShotSpawning(name, Owner().Position());
}

void ObstacleControl::ShakeCamera(float seconds, float strength)
{
    if (CamAnimControl* camera = CamAnimControl::Instance())
        camera->ShakeCam(seconds, strength);
}

void ObstacleControl::TakeArgument(float argument, float& value)
{
    if (argument > 0)
        value = argument;
}

void ObstacleControl::Show(Engine::SceneObject* optional, bool isShown)
{
    if (optional)
        optional->SetActive(isShown);
}

} // namespace OrbPackage::Climbing
