#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage::Climbing {

/// A bar along which the player's marker glides to the place of the step reached.
class StepProgress : public UpdatableMonobehaviour {
public:
    using DescribedRoot = StepProgress;
    static void Describe(Engine::TypeBuilder<StepProgress>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

protected:
    void DoOnEnable() override;
    void DoOnDisable() override;

    virtual float FractionAt(int step) const = 0;
    /// Puts a mark on the bar, at most at its ends.
    void Place(Engine::SceneObject& mark, float fraction) const;

private:
    void OnPlayerUpStepChange(int num) { _target = Engine::Clamp01(FractionAt(num)); }

    Engine::Handle<Engine::SceneObject> _pStart;
    Engine::Handle<Engine::SceneObject> _pGoal;
    Engine::Handle<Engine::SceneObject> _aMarker;

    // Fractions rather than points, since the bar itself may slide.
    float _shown = 0;
    float _target = 0;
};

/// The way to a Speed stage's goal, with a mark for each of the wall's rising medal lines.
class UISpeedProgress final : public StepProgress {
public:
    static void Describe(Engine::TypeBuilder<UISpeedProgress>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

private:
    void DoOnEnable() override;
    float FractionAt(int step) const override;

    std::vector<Engine::Handle<Engine::Group>> _aMedalMark;
    /// One for each mark. Unless authored, those of the scene's MedalLineControl.
    std::vector<Engine::Handle<Engine::SceneObject>> _aMedalLine;
    Engine::Vec2 _holderDist;
};

/// The way to the next Infinity checkpoint, with a second marker for the time used up.
class UIInfinityProgress final : public StepProgress {
public:
    static void Describe(Engine::TypeBuilder<UIInfinityProgress>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

private:
    float FractionAt(int step) const override;

    Engine::Handle<Engine::SceneObject> _aTimeMarker;
};

/// Names the height of the checkpoint just passed.
class UIInfinityLimitMessage final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIInfinityLimitMessage>& type);

    void UpdateUI();

private:
    void OnEnabled() override { UpdateUI(); }

    Engine::Handle<Engine::Label> _tHeight;
};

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
