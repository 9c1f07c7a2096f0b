#pragma once

#include "framework/core/UpdatableMonobehaviour.h"

// Components that remove their object some seconds after each enabling: `TimeToDestroyUpdatable:
// 2`.

namespace OrbPackage {

class TimeOutUpdatable : public UpdatableMonobehaviour {
protected:
    virtual void OnTimeOut() = 0;

    float _seconds = 0;
    bool _isRealTime = false;

private:
    void DoOnEnable() override;
    void OnUpdate(float, float, float currentTime, float currentRealTime) override;

    float _endTime = 0;
    bool _hasActed = false;
};

class TimeToDestroyUpdatable final : public TimeOutUpdatable {
public:
    static void Describe(Engine::TypeBuilder<TimeToDestroyUpdatable>& type);

private:
    void OnTimeOut() override { Owner().Destroy(); }
};

class TimeToDisableUpdatable final : public TimeOutUpdatable {
public:
    static void Describe(Engine::TypeBuilder<TimeToDisableUpdatable>& type);

private:
    void OnTimeOut() override { Owner().SetActive(false); }
};

/// Returns the object to its pool; without such a pool it is deactivated.
class TimeToDespawnUpdatable final : public TimeOutUpdatable {
public:
    static void Describe(Engine::TypeBuilder<TimeToDespawnUpdatable>& type);

private:
    void OnTimeOut() override;

    std::string _poolName;
    /// Also moves it under the pool's own object.
    bool _despawnToPool = false;
};

} // namespace OrbPackage
