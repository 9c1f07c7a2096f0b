#pragma once

#include "framework/core/Observable.h"

#include <optional>

namespace OrbPackage {

/// The counted pause: engine time stands still until every Pause has had its Resume.
class PauseGame {
public:
    static void Describe(Engine::TypeBuilder<PauseGame>& type);

    static void Pause();
    static void Resume();
    /// Ends all pauses at once.
    static void StrogResume();
    static int GetPauseDepth() { return pauseDepth; }

    /// True as the first pause begins, false when the last has ended.
    static inline OrbAction<bool> OnGamePause;

private:
    friend class PauseHold;

    static inline int pauseDepth = 0;
    static inline float timeScaleStored = 1;
    /// Counts the times that the game went on, which tells a hold whether its pause still stands.
    static inline int _resumeCount = 0;
};

/// A screen's share in the pause. However often it is taken or released, it is at most one pause.
class PauseHold {
public:
    void Take();
    void Release();

    /// The holds that stand. Screens pause only through holds, so a paused game with none left is
    /// a game that nothing will ever resume.
    static int InForce() { return _inForce; }

private:
    friend class PauseGame;

    bool IsHeld() const { return _takenAt == PauseGame::_resumeCount; }

    std::optional<int> _takenAt;
    static inline int _inForce = 0;
};

/// Adds a pause to the screen class Base. The screen takes `_pause` when it sees fit; it is given
/// back however the screen ends.
template <class Base>
class PausingMenu : public Base {
public:
    void Dead() override
    {
        _pause.Release();
        Base::Dead();
    }

    void Disable() override
    {
        _pause.Release();
        Base::Disable();
    }

protected:
    void OnDisabled() override
    {
        _pause.Release();
        Base::OnDisabled();
    }

    PauseHold _pause;
};

} // namespace OrbPackage
