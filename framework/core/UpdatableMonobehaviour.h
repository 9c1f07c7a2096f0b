#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage {

/// A component that UpdatableManager calls while it is enabled and not paused, in the order in
/// which the components were enabled. Times are seconds: engine time, except where called real or
/// unscaled. A subclass's Describe need not mention this base.
class UpdatableMonobehaviour : public Engine::Component {
public:
    using DescribedRoot = UpdatableMonobehaviour;
    static void Describe(Engine::TypeBuilder<UpdatableMonobehaviour>& type);

    virtual void OnUpdate(float /*deltaTime*/, float /*smoothDeltaTime*/, float /*currentTime*/,
                          float /*currentRealTime*/)
    {}
    virtual void OnFixedUpdate(float /*fixedDeltaTime*/, float /*fixedTime*/,
                               float /*fixedUnscaledDeltaTime*/, float /*fixedUnscaledTime*/)
    {}
    virtual void OnLateUpdate(float /*deltaTime*/, float /*smoothDeltaTime*/, float /*currentTime*/,
                              float /*currentRealTime*/)
    {}

    /// A pause outlasts disabling; the account of paused time does not.
    virtual void Pause();
    virtual void Resume();
    bool IsPaused() const { return _isPaused; }

    /// For animators: run faster or slower, and start the curve later or earlier.
    virtual void ChangeSpeed(float /*multiplier*/) {}
    virtual void ShiftStartTime(float /*shiftTime*/) {}

    /// Which of the three calls it takes. Authored or set in a constructor, never changed later.
    bool onUpdate = true;
    bool onFixedUpdate = false;
    bool onLateUpdate = false;

protected:
    virtual void DoOnEnable() {}
    virtual void DoOnDisable() {}

    /// Spent in pauses since it was enabled. Subtract it from elapsed time.
    float _pauseTime = 0;
    /// When the last pause began; 0 for none since it was enabled.
    float _lastPauseTime = 0;

private:
    void OnEnabled() final;
    void OnDisabled() final;
    void Register();
    void Deregister();

    bool _isPaused = false;
};

} // namespace OrbPackage
