/*
 * Registers the two settings fields with the type builder, each under the same name as its member.
 */
#include "framework/services/account/GameServiceSettings.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Sprite.h"

namespace OrbPackage {

void GameServiceSettings::Describe(Engine::TypeBuilder<GameServiceSettings>& type)
{
    type.Field("totalScoreBoardId", &GameServiceSettings::totalScoreBoardId);
    type.Field("cpuIcon", &GameServiceSettings::cpuIcon);
}

} // namespace OrbPackage
