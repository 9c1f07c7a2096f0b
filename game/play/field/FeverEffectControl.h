#pragma once

#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

class GameState;

/// The look and the music of the two fevers. Their effects rise with the player.
class FeverEffectControl final : public UpdatableSingletone<FeverEffectControl> {
public:
    static void Describe(Engine::TypeBuilder<FeverEffectControl>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;
    /// In Infinity, which alone ends a fever, this also starts the ordinary music.
    void IsFeverChange(bool on);
    void IsCoinFeverChange(bool on);

private:
    void DoOnEnable() override;
    void DoOnDisable() override;
    void FindPlayer();

    Engine::Handle<GameState> _climb;
    Engine::Handle<Engine::SceneObject> _aFever;
    Engine::Handle<Engine::SceneObject> _aCoinFever;

    Engine::Handle<Engine::SceneObject> _playerTarget;
    float _lerpY = 0;
    /// The fever states last heard; both false while disabled.
    bool _isFever = false;
    bool _isCoinFever = false;
};

} // namespace OrbPackage::Climbing
