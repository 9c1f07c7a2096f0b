/*
 * Chooses on enable between the endless grid and the one fitted to a goal, and keeps the choice in
 * `_isEndless` for the updates. The endless grid starts at offset 0, follows the camera without
 * bounds and hides `_endTransform`; otherwise BgControl does all the work.
 */
#include "game/model/backgrounds/InfinityBgControl.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/climb/GameState.h"

namespace OrbPackage::Climbing {

void InfinityBgControl::Describe(Engine::TypeBuilder<InfinityBgControl>& type)
{
    type.Base<BgControl>();
    type.Field("_currentInfinityField", &InfinityBgControl::_currentInfinityField);
}

void InfinityBgControl::OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                                 float currentRealTime)
{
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
    // Reached only in Infinity, where `climb` is known to exist.
    climb->_currentInfinityField = _currentInfinityField;
}

} // namespace OrbPackage::Climbing
