#pragma once

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage {

/// Moves its object along a smooth path again and again, each time from the first waypoint.
class PathMove final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PathMove>& type);

    void PlayTween();
    void PauseTween() { _seq.Pause(); }
    /// Both start a playing path over.
    void ChangeSpeedMultiplier(float multiplier);
    void ChangeDuration(float time);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _seq.Kill(); }
    void Rebuild();

    /// Authored as offsets from where the object starts.
    std::vector<Engine::Vec3> _waypoint;
    float _duration = 1;
    bool _isRealtime = false;
    float _speedMultiplier = 1;
    bool _startWithEnable = true;
    Engine::Tween _seq;
};

/// Lets its object drift round a random closed loop through the place where it starts.
class HoverMove final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HoverMove>& type);

    void PlayTween() { _tween.Resume(); }
    void PauseTween() { _tween.Pause(); }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { PauseTween(); }
    void OnDestroyed() override { _tween.Kill(); }
    std::vector<Engine::Vec3> PickWaypoints() const;

    Engine::Vec3 _hoverRange;
    float _duration = 1;
    int _pointNum = 5;
    bool _isRealtime = false;
    bool _startWithEnable = true;
    Engine::Tween _tween;
};

/// Turns the children that an anchor starts with towards a camera, about the vertical.
class FaceToCam final : public UpdatableMonobehaviour {
public:
    static void Describe(Engine::TypeBuilder<FaceToCam>& type);

    void SetCamAnchor(Engine::SceneObject* cam) { _camAnchor = cam; }
    /// Turns every child now, also those out of sight.
    void LookAtCam();

private:
    void OnCreated() override;
    void OnUpdate(float, float, float, float) override;
    Engine::SceneObject& Anchor() const { return _targetAnchor ? *_targetAnchor : Owner(); }
    void Turn(Engine::SceneObject& object) const;

    Engine::Handle<Engine::SceneObject> _camAnchor;
    Engine::Handle<Engine::SceneObject> _targetAnchor;
    /// Children farther from the camera are left alone; 0 for no limit.
    float _activeRange = 0;
    std::vector<Engine::Handle<Engine::Renderer>> _targetRenderer;
};

/// Sizes a sprite that is a child of a camera to the shape of its view. A factor of 2 fills it.
class SpriteFitToCam final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SpriteFitToCam>& type);

private:
    void OnEnabled() override;

    Engine::Handle<Engine::Camera> _cam;
    Engine::Handle<Engine::SpriteRenderer> _sprite;
    float _multiply = 1;
};

/// Draws the particles of a burst to a target, such as coins to their counter, where they vanish.
class ParticleToPos final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ParticleToPos>& type);

    /// Whether some arrivals are heard.
    static inline bool _enableParticleSound = false;

    Engine::Handle<Engine::SceneObject> _target;

private:
    void OnCreated() override;
    void OnFrame() override;

    /// Unless authored, the one on this object.
    Engine::Handle<Engine::ParticleSystem> _partSys;
    /// World units a second.
    float _lerpSpeed = 10;
    /// Compared with the squared distance.
    float _minDist = 0.04f;
};

} // namespace OrbPackage
