/*
 * Shows one of two sceneries when it is enabled, by whether the climb is to music.
 */
#include "game/model/backgrounds/SceneryByMode.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {

void SceneryByMode::Describe(Engine::TypeBuilder<SceneryByMode>& type)
{
    type.Field("_columnScenery", &SceneryByMode::_columnScenery);
    type.Field("_songScenery", &SceneryByMode::_songScenery);
}

void SceneryByMode::OnEnabled()
{
    // The instance is tested before `_gameType` is read through it. Without one, the column
    // scenery shows.
    const bool isSong = GameState::Instance() && IsRhythmic(GameState::Instance()->_gameType);
    _columnScenery->SetActive(!isSong);
    _songScenery->SetActive(isSong);
}

} // namespace OrbPackage::Climbing
