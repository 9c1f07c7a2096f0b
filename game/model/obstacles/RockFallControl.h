#pragma once

#include "engine/scene/Component.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace Engine {
class AudioSource;
class Renderer;
} // namespace Engine

namespace OrbPackage::Climbing {

class GameState;

/// A rock that falls down one column from far above, and shocks each climber who is in that column
/// as it passes. Its template is inactive, so that it is in place before it starts.
class RockFallControl final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<RockFallControl>& type);

    /// Drops a rock from above a climber's body, unless one is falling in that column already.
    static void GenerateRock(const GameState& climb, int xIndex,
                             const Engine::SceneObject* basePlayer, Engine::SceneObject* anchor);
    /// A column of the wall; 100 gives the climber's own or one beside it.
    static int ResolveColumn(const GameState& climb, int xIndex,
                             const Engine::SceneObject& basePlayer);
    static void DestroyAll();

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;
    void DestroyRock() { Owner().Destroy(); }
    /// Seconds until it reaches that height.
    float GetContactTime(float targetYPos) const;
    void PlaySound();
    void IsFeverChange(bool isFever);

    /// The rocks that are falling. Destroying one removes it at once.
    static inline std::vector<Engine::Handle<RockFallControl>> list;

private:
    void DoOnEnable() override;
    void DoOnDisable() override;
    bool IsLeftBehindByFall();
    void PassClimbers(float currentTime);
    void Hit(int climber);
    void WarnWhenNear();

    /// Its rumble.
    Engine::Handle<Engine::AudioSource> _audioSource;
    /// Shown where it hits a climber.
    Engine::Handle<Engine::SceneObject> _fDestroyPrefab;
    Engine::Handle<Engine::SceneObject> _oWarning;
    Engine::Handle<Engine::Renderer> _rockRenderer;
    float _fallingSpeed = 0;

    /// The climb that it falls in, taken when it is enabled.
    Engine::Handle<GameState> _climb;
    /// By climber.
    std::vector<bool> _isPassPlayer;
    /// Which of the two clashes sounds next.
    bool _soundType = false;
    bool _warnActived = false;
    bool _isInit = false;
    bool _isVisibleOnFlag = false;
    float _startTime = 0;
    /// When it had passed every climber; 0 before.
    float _destroyTimer = 0;
    float _holderIntervalHalf = 0;
};

/// The sign of a rock that is still out of sight. A child of the rock, it waits near the top of
/// the screen and switches itself off when the rock gets there.
class RockWarningSign final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RockWarningSign>& type);

private:
    void OnLateFrame() override;

    /// From 0 at the bottom of the screen to 1.
    float _screenHeight = 0.8f;
};

} // namespace OrbPackage::Climbing
