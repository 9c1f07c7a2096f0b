#pragma once

#include "engine/scene/Component.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

class GameState;

/// The rock behind a column wall: two identical tiles that leapfrog upwards with the camera, on a
/// grid that is shifted so that the last tile ends under the summit.
class BgControl : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<BgControl>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

protected:
    void DoOnEnable() override;
    /// The tile whose lower edge is nearest to the camera; `_index` while there is no camera.
    int IndexAtCamera();
    void PlaceTiles(int index);

    /// Stands where the last tile does.
    Engine::Handle<Engine::SceneObject> _endTransform;
    float _tileHeight = 0;
    /// Of the upper tile.
    int _index = 0;
    float _heightOffset = 0;

private:
    void FitToGoal(const GameState& climb);

    std::vector<Engine::Handle<Engine::SceneObject>> _tileTransform;
    /// The main camera, unless authored.
    Engine::Handle<Engine::SceneObject> _cam;
    /// Raises the summit above the goal.
    float _heightOffset2 = 0;
    int _maxIndex = 0;
};

/// A BgControl that has no summit and no last tile in Infinity.
class InfinityBgControl final : public BgControl {
public:
    static void Describe(Engine::TypeBuilder<InfinityBgControl>& type);

    InfinityBgControl() { _tileHeight = 50; }

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

private:
    void DoOnEnable() override;

    /// The ground, which the head start hides.
    Engine::Handle<Engine::SceneObject> _currentInfinityField;
    bool _isEndless = false;
};

/// Keeps its object level with the camera, for distant scenery and for what drifts in the air.
class CameraFollower final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraFollower>& type);

private:
    void OnLateFrame() override;

    bool _followsSideways = false;
};

} // namespace OrbPackage::Climbing
