#include "game/play/props/PosFollow.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void PosFollow::Describe(Engine::TypeBuilder<PosFollow>& type)
{
    type.Field("_target", &PosFollow::_target);
    type.Field("_lerpSpeed", &PosFollow::_lerpSpeed);
}

void PosFollow::DoOnEnable()
{
    _lerpPos = _target->Position();
}

void PosFollow::OnUpdate(float deltaTime, float, float, float)
{
    _lerpPos = Engine::Lerp(_lerpPos, _target->Position(), _lerpSpeed * deltaTime);
    Owner().SetPosition(_lerpPos);
}

} // namespace OrbPackage::Climbing
