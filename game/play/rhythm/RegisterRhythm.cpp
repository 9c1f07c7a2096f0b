/*
 * Hands both rhythm control types to the engine in one Register call, with GameControlRhythm
 * first.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/play/rhythm/GameControlRhythm.h"
#include "game/play/rhythm/PlayerRhythmControl.h"

namespace OrbPackage::Climbing {

void RegisterRhythm()
{
    Engine::Register<GameControlRhythm, PlayerRhythmControl>();
}

} // namespace OrbPackage::Climbing
