#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

/// The way to a race's goal, with a marker for each climber, and the player's place.
class UIVsProgress final : public UpdatableMonobehaviour {
public:
    struct PlayerUI {
        static void Describe(Engine::TypeBuilder<PlayerUI>& type);

        /// The whole marker, and the part of it that moves.
        Engine::Handle<Engine::SceneObject> _anchor;
        Engine::Handle<Engine::SceneObject> _ui;
        Engine::Handle<Engine::SceneObject> _retireMark;
    };

    static void Describe(Engine::TypeBuilder<UIVsProgress>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

private:
    void DoOnEnable() override;
    void ShowPlace() const;

    /// The player's, then the rivals'.
    std::vector<PlayerUI> _playerUI;
    /// The start and the goal.
    std::vector<Engine::Handle<Engine::SceneObject>> _sliderPos;
    Engine::Handle<Engine::Label> _tPlace;
    /// Shown while nobody is higher than the player.
    Engine::Handle<Engine::SceneObject> _oLeading;

    /// How far along the bar each climber's marker is.
    std::vector<float> _lerp;
    int _goalStep = 0;
    std::size_t _playerNum = 0;
};

} // namespace OrbPackage::Climbing
