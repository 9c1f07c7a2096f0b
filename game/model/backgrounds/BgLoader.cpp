#include "game/model/backgrounds/BgLoader.h"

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

} // namespace OrbPackage::Climbing
