#include "game/model/obstacles/ObsCtrElecShock.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Renderer.h"

namespace OrbPackage::Climbing {

void ObsCtrElecShock::Describe(Engine::TypeBuilder<ObsCtrElecShock>& type)
{
    type.Base<ObstacleControl>();
    type.Field("_timePulse", &ObsCtrElecShock::_timePulse);
    type.Field("_eleEffect", &ObsCtrElecShock::_eleEffect);
    type.Field("_liveEffect", &ObsCtrElecShock::_liveEffect);
}

void ObsCtrElecShock::Init(Holder* h, const HolderEvent& e)
{
    ObstacleControl::Init(h, e);
    _timePulse->Init([this](bool isUp) { OnTimePulse(isUp); },
                     [this](bool isUp) { OnTimePulseEffect(isUp); }, e._arg1, e._arg2);
    if (h)
        h->OnHolderReset.Add(this, &ObsCtrElecShock::HolderReset);
}

void ObsCtrElecShock::OnTimePulse(bool isUp)
{
    if (isUp && _holder)
        Holder::OnHolderDisable.Raise(_holder);
    SetLive(isUp);
    if (!isUp)
        OnTimePulseEffect(false);
}

void ObsCtrElecShock::OnTimePulseEffect(bool isUp)
{
    _eleEffect->SetActive(isUp);
    if (isUp && !IsInView())
        return;
    if (isUp && !isSound)
        PlaySound("electricity");
    isSound = isUp;
}

void ObsCtrElecShock::OnDisabled()
{
    // Otherwise a hold whose coil is removed during a shock would stay live for good.
    SetLive(false);
    ObstacleControl::OnDisabled();
}

void ObsCtrElecShock::OnFeverStart()
{
    OnTimePulse(false);
    _timePulse->Pause();
}

bool ObsCtrElecShock::IsInView() const
{
    const auto* renderer = Owner().GetInChildren<Engine::Renderer>();
    return renderer && renderer->IsVisible();
}

void ObsCtrElecShock::SetLive(bool isLive)
{
    Show(_liveEffect, isLive);
    if (_holder)
        _holder->_property._touchAndRetire = isLive;
}

} // namespace OrbPackage::Climbing
