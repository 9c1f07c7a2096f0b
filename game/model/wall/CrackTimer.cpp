/*
 * Adds up frame time outside fever until a limit; a Rewind during the wait restarts the same loop,
 * which reads the seconds afresh each frame.
 */
#include "game/model/wall/CrackTimer.h"

#include "engine/base/Clock.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {

Engine::Sequence CrackTimer::CountTo(float limitSeconds)
{
    Rewind();
    co_await Engine::NextFrame();
    while (_seconds < limitSeconds) {
        if (!GameState::Instance()->_isFeverTime.Value())
            _seconds += Engine::Clock::DeltaTime();
        co_await Engine::NextFrame();
    }
    Stop();
}

} // namespace OrbPackage::Climbing
