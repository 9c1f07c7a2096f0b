/*
 * Registers six types of the character rig with the engine in one call, CharOption among them.
 */
#include "game/model/RegisterGame.h"

#include "engine/content/TypeBuilder.h"
#include "game/play/rig/AccessoryAttachment.h"
#include "game/play/rig/CharComp.h"

namespace OrbPackage::Climbing {

void RegisterRig()
{
    Engine::Register<CharComp, AccessoryCloth, AccessotyTrail, BodyScale, ChaTailAnim,
                     CharOption>();
}

} // namespace OrbPackage::Climbing
