#include "game/play/rig/AccessotyTrail.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void AccessotyTrail::Describe(Engine::TypeBuilder<AccessotyTrail>& type)
{
    type.Field("_trail", &AccessotyTrail::_trail);
}

void AccessotyTrail::Reset()
{
    StopAllSequences();
    StartSequence(ClearTwice());
}

void AccessotyTrail::EnableTrail()
{
    for (Engine::TrailRenderer* trail : _trail)
        trail->SetEnabled(true);
    Reset();
}

void AccessotyTrail::DisableTrail()
{
    for (Engine::TrailRenderer* trail : _trail)
        trail->SetEnabled(false);
}

Engine::Sequence AccessotyTrail::ClearTwice()
{
    Clear();
    co_await Engine::NextFrame();
    Clear();
}

void AccessotyTrail::Clear()
{
    for (Engine::TrailRenderer* trail : _trail)
        trail->Clear();
}

} // namespace OrbPackage::Climbing
