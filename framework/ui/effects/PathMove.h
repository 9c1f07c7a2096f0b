#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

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

} // namespace OrbPackage
