/*
 * Blanks trails around a change of place and gives them back their authored lengths. OnCreated
 * saves those lengths first; Reset then runs ClearTwice across a frame, and OnDisabled restores
 * them if that is cut short.
 */
#include "game/play/rig/AccessotyTrail.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void AccessotyTrail::Describe(Engine::TypeBuilder<AccessotyTrail>& type)
{
    type.Field("_trail", &AccessotyTrail::_trail);
}

void AccessotyTrail::OnCreated()
{
    for (const Engine::TrailRenderer* trail : _trail)
        _authoredSeconds.push_back(trail->Seconds());
}

void AccessotyTrail::OnDisabled()
{
    StopAllSequences();
    RestoreLengths();
}

void AccessotyTrail::Reset()
{
    // An older ClearTwice left waiting would restore the lengths while the new one still needs
    // them at zero.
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
    for (Engine::TrailRenderer* trail : _trail)
        trail->SetSeconds(0);
    Clear();
    co_await Engine::NextFrame();
    Clear();
    RestoreLengths();
}

void AccessotyTrail::Clear()
{
    for (Engine::TrailRenderer* trail : _trail)
        trail->Clear();
}

void AccessotyTrail::RestoreLengths()
{
    // An empty handle is skipped without shifting the index of the others.
    for (std::size_t i = 0; i < _trail.size() && i < _authoredSeconds.size(); ++i)
        if (_trail[i])
            _trail[i]->SetSeconds(_authoredSeconds[i]);
}

} // namespace OrbPackage::Climbing
