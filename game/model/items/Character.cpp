/*
 * Describes a character's voice choice, goal animation and role templates, on top of Item's
 * fields.
 */
#include "game/model/items/Character.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage::Climbing {

void Character::Describe(Engine::TypeBuilder<Character>& type)
{
    type.Base<Item>();
    type.Field("_isFemale", &Character::_isFemale);
    type.Field("_endAnimName", &Character::_endAnimName);
    // The key is spelled exactly like the member; changing the string alone would change the
    // described name.
    type.Field("_speedPrafab", &Character::_speedPrafab);
    type.Field("_rhythmPrefab", &Character::_rhythmPrefab);
    type.Field("_rivalPrefab", &Character::_rivalPrefab);
    type.Field("_showcasePrefab", &Character::_showcasePrefab);
    type.Field("_rivalShowcasePrefab", &Character::_rivalShowcasePrefab);
}

} // namespace OrbPackage::Climbing
