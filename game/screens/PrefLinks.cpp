/*
 * Gives the engine's TypeBuilder a text name for each of the four page addresses, paired with the
 * member that holds it.
 */
#include "game/screens/PrefLinks.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void PrefLinks::Describe(Engine::TypeBuilder<PrefLinks>& type)
{
    type.Field("storePage", &PrefLinks::storePage);
    type.Field("privacyPage", &PrefLinks::privacyPage);
    type.Field("developerPage", &PrefLinks::developerPage);
    type.Field("siblingGamePage", &PrefLinks::siblingGamePage);
}

} // namespace OrbPackage::Climbing
