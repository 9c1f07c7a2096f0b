#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/util/NumberExtensions.h"
#include "game/editor/StageMakerState.h"

/// How the stage editor looks at its wall: a finger or the mouse pans the camera, a tap chooses a
/// hold, and a meter shows how high the wall and the designed stage reach.
namespace OrbPackage::Climbing {

/// Pans `_anchor` (the camera, or what carries it) against a drag, coasts on after a quick one,
/// and glides to a hold when asked. The wheel pans upright. The anchor stays within three units
/// of the wall's centre line, and between the ground and the top of the wall.
class TouchSlideScreen final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<TouchSlideScreen>& type);

    static TouchSlideScreen* Instance() { return _instance; }

    /// Centres the hold's column and height; the bottom of the wall when there is no hold.
    void CamAlignToHolder(int index);
    void SetPos(float x, float y, float z);

    void OnTouchBegin(Engine::Vec2 pos);
    void OnTouchMove(Engine::Vec2 pos);
    void OnTouchEnd(Engine::Vec2 pos);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

private:
    void OnCreated() override { _instance = this; }
    void DoOnEnable() override;
    void DoOnDisable() override;
    /// Within the bounds of the wall.
    Engine::Vec3 Clamped(Engine::Vec3 local) const;
    void PanByWheel();

    static inline Engine::Handle<TouchSlideScreen> _instance;

    Engine::Handle<Engine::SceneObject> _anchor;
    /// Units of the wall for a unit of the interface.
    float _panSpeed = 3;
    /// Units of the wall for a notch of the wheel.
    float _wheelStep = 1;
    Engine::Vec2 _touchPrevPos;
    Engine::Vec3 _anchorPrevPos;
    Engine::Vec2 _inertiaSpeed;
    Engine::Vec2 _oldTouchPos;
    bool _isTouched = false;
    Engine::Vec2 _holderDist;
    Engine::Handle<StageMakerState> _state;
    Engine::Vec3 _targetPos;
    bool _useTargetPos = false;
};

/// Glides the editor's camera to a hold, when the scene has one.
void CamAlignToHolder(int index);

/// Makes the hold under a click or a tap the chosen one. A press that travels further than a pixel
/// is a drag, and chooses nothing; only the hold views' own layer is looked at.
class StageMakerHolderTouch final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<StageMakerHolderTouch>& type);

    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

private:
    void DoOnEnable() override;
    void Pick(Engine::Vec2 screenPoint);

    Engine::Handle<StageMakerState> _state;
    bool _isClickStart = false;
    /// The finger, or the mouse, that pressed.
    int _finger = 0;
    /// In pixels.
    Engine::Vec3 _clickPos;
};

/// The wall's height and the designed stage's, in metres, beside a slider that moves the camera up
/// and down the wall and follows it as it pans.
class UIHeightMeter final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<UIHeightMeter>& type);

    void OnSliderChange();
    void OnUpdate(float deltaTime, float smoothDeltaTime, float currentTime,
                  float currentRealTime) override;

private:
    void DoOnEnable() override;
    /// The height of the top of the wall, in units.
    float WallTop() const;

    Engine::Handle<Engine::Slider> _sliderHeight;
    Engine::Handle<Engine::Label> _tMaxHeight;
    Engine::Handle<Engine::Label> _tEditMaxHeight;
    RangeAnchor _sliderRange;
    /// What the panning moves: the main camera, unless the scene names its carrier.
    Engine::Handle<Engine::SceneObject> _camAnchor;
};

} // namespace OrbPackage::Climbing
