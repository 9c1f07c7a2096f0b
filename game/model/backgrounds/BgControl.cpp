/*
 * Moves a few rock tiles along with the camera in place of a backdrop as high as the wall. On
 * enable, FitToGoal derives the grid's shift, `_heightOffset`, and the last index, `_maxIndex`,
 * from the goal's height. Each update then asks IndexAtCamera for an index, and PlaceTiles lays
 * the tiles from there downwards until the last index is reached. InfinityBgControl reuses these
 * steps without the limit in Infinity, while CameraFollower simply moves its own object.
 */
#include "game/model/backgrounds/BgControl.h"

#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/model/climb/GameState.h"
#include "game/model/wall/HolderProvider.h"
#include <cmath>

namespace OrbPackage::Climbing {

namespace {

/// How far the wall goes on above the goal hold, before `_heightOffset2`.
constexpr float TopMargin = 0.05f;

} // namespace

void BgControl::Describe(Engine::TypeBuilder<BgControl>& type)
{
    type.Field("_endTransform", &BgControl::_endTransform);
    type.Field("_tileTransform", &BgControl::_tileTransform);
    type.Field("_cam", &BgControl::_cam);
    type.Field("_tileHeight", &BgControl::_tileHeight);
    type.Field("_heightOffset2", &BgControl::_heightOffset2);
}

void BgControl::OnUpdate(float /*deltaTime*/, float /*smoothDeltaTime*/, float /*currentTime*/,
                         float /*currentRealTime*/)
{
    // Once `_index` reaches `_maxIndex` the tiles stay, even if the camera sinks again. The lower
    // bound keeps them from going under the foot of the grid.
    if (_index < _maxIndex)
        PlaceTiles(std::max(0, IndexAtCamera()));
}

void BgControl::DoOnEnable()
{
    _heightOffset = 0;
    if (const GameState* climb = GameState::Instance(); climb && climb->_stageBuilder)
        FitToGoal(*climb);
    PlaceTiles(0);
}

int BgControl::IndexAtCamera()
{
    if (!_cam && Engine::Camera::Main())
        _cam = &Engine::Camera::Main()->Owner();
    // With a tile height of 50 and an offset of -30, a camera at 40 gives 70 / 50 = 1.4, so index
    // 1.
    return _cam ? Engine::RoundToInt((_cam->Position().y - _heightOffset) / _tileHeight) : _index;
}

void BgControl::PlaceTiles(int index)
{
    _index = index;
    // The first tile takes `index` and each further one the place below it: index 1 in that grid
    // puts them at 20 and -30.
    for (Engine::SceneObject* tile : _tileTransform)
        tile->SetLocalPosition({0, _heightOffset + _tileHeight * index--, 0});
}

void BgControl::FitToGoal(const GameState& climb)
{
    Engine::Vec2 spread;
    const float wallHeight = climb._stageBuilder->GetHolderDist(spread).y * climb.GetGoalStep();
    // The holds hang from the HolderProvider's object, so its height is converted to this object's
    // space.
    const float wallFoot = HolderProvider::Instance()->Owner().Position().y - Owner().Position().y;
    const float lastTile = _heightOffset2 + (wallHeight + TopMargin + wallFoot - _tileHeight);

    if (lastTile < 0) {
        // The wall is lower than one tile: tile 0 is sunk until its top fits, and a `_maxIndex` of
        // 0 keeps OnUpdate from moving it.
        _maxIndex = 0;
        _heightOffset = lastTile;
    } else {
        // For a last tile at 120 and a tile height of 50, the index is 3 and the offset 20 - 50 =
        // -30, so tile 3 lands on -30 + 150 = 120.
        _maxIndex = Engine::CeilToInt(lastTile / _tileHeight);
        _heightOffset = std::fmod(lastTile, _tileHeight) - _tileHeight;
    }
    if (_endTransform)
        _endTransform->SetLocalPosition({0, lastTile, 0});
}

void InfinityBgControl::Describe(Engine::TypeBuilder<InfinityBgControl>& type)
{
    type.Base<BgControl>();
    type.Field("_currentInfinityField", &InfinityBgControl::_currentInfinityField);
}

void InfinityBgControl::OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                                 float currentRealTime)
{
    // Neither bound applies here, so the tiles also follow the camera downwards.
    if (_isEndless)
        PlaceTiles(IndexAtCamera());
    else
        BgControl::OnUpdate(deltaTime, smoothDeltaTime, currentTime, currentRealTime);
}

void InfinityBgControl::DoOnEnable()
{
    GameState* climb = GameState::Instance();
    _isEndless = climb && climb->_gameType == GameType::Infinity;
    if (_endTransform)
        _endTransform->SetActive(!_isEndless);
    if (!_isEndless) {
        BgControl::DoOnEnable();
        return;
    }
    _heightOffset = 0;
    PlaceTiles(0);
    // `climb` cannot be null here, since `_isEndless` is set only when there is one.
    climb->_currentInfinityField = _currentInfinityField;
}

void CameraFollower::Describe(Engine::TypeBuilder<CameraFollower>& type)
{
    type.Field("_followsSideways", &CameraFollower::_followsSideways);
}

void CameraFollower::OnLateFrame()
{
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    const Engine::Vec3 eye = camera->Owner().Position();
    const Engine::Vec3 own = Owner().Position();
    Owner().SetPosition({_followsSideways ? eye.x : own.x, eye.y, own.z});
}

} // namespace OrbPackage::Climbing
