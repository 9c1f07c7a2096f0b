/*
 * Brings a place's scene in next to the climb's own and then reports back. InitScene keeps the
 * callback, loads the scene additively, applies the render snapshot and calls InitEnd, in that
 * order. The subclasses differ only in where SceneName finds the name, and both read it from
 * GameState, so a climb must exist before loading or reading ahead.
 */
#include "game/model/backgrounds/BgLoader.h"

#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "game/model/climb/GameState.h"
#include "game/model/wall/IStageBuilder.h"

namespace OrbPackage::Climbing {

void BgLoader::InitScene(std::function<void()> callback)
{
    _callback = std::move(callback);
    Engine::Scene::Load(SceneName(), Engine::SceneLoadMode::Additive);
    // Once more, since the place has brought light and air of its own.
    if (const IStageBuilder* builder = GameState::Instance()->_stageBuilder)
        builder->ApplyRenderSnapshot();
    InitEnd();
}

void BgLoader::ReadAhead()
{
    Engine::Scene::ReadAhead(SceneName());
}

void BgLoader::InitEnd() const
{
    if (_callback)
        _callback();
}

std::string AreaBgLoader::SceneName() const
{
    return GameState::Instance()->_currentArea->sceneName;
}

std::string MyMusicBGLoader::SceneName() const
{
    return GameState::Instance()->_myMusicArea->_areaId;
}

void SceneryByMode::Describe(Engine::TypeBuilder<SceneryByMode>& type)
{
    type.Field("_columnScenery", &SceneryByMode::_columnScenery);
    type.Field("_songScenery", &SceneryByMode::_songScenery);
}

void SceneryByMode::OnEnabled()
{
    const GameState* climb = GameState::Instance();
    // With no climb at all, the column scenery is shown.
    const bool isSong = climb && IsRhythmic(climb->_gameType);
    _columnScenery->SetActive(!isSong);
    _songScenery->SetActive(isSong);
}

} // namespace OrbPackage::Climbing
