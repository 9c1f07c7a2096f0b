#pragma once

// A hazard: its root, which a hold builds, the parts that hurt, the tripwires that start it, the
// plain kinds that need nothing more, and the ranges of a series of hazards up a wall.

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "framework/core/UpdatableMonobehaviour.h"
#include "framework/core/util/NumberExtensions.h"
#include "game/model/wall/Holder.h"
#include "game/model/wall/HolderEvent.h"

namespace OrbPackage::Climbing {

class GameState;
class ObstacleControl;

/// A part of a hazard that hurts the climber who touches its collider.
class ObstacleComp : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ObstacleComp>& type);

    virtual void Init(const HolderEvent& e) { _event = e; }
    /// It has hit a climber.
    virtual void DestroyObstable() {}

    Engine::Handle<ObstacleControl> _obstacleControl;
    HolderEvent _event;
    /// When it was last reported to any climber.
    float _recentDetectTime = 0;
};

/// The root of a hazard that a hold builds. A hazard never changes a climber itself: its parts are
/// reported through IObstacleDetect, or it raises `Holder::OnHolderDisable`. Fever disarms it.
///
/// It is enabled before Init is called, and its hold may be missing or may break before it does.
class ObstacleControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ObstacleControl>& type);

    /// A preview passes no hold.
    virtual void Init(Holder* h, const HolderEvent& e);
    void IsFeverTimeChange(bool isFeveTime);

    /// The continue raises this, before it removes the falling rocks.
    static inline OrbAction<> OnGameRetry;

    std::vector<Engine::Handle<ObstacleComp>> _obstacle;
    Engine::Handle<Holder> _holder;
    HolderEvent _event;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void OnFeverStart() {}
    virtual void OnFeverEnd() {}

    void PlaySound(std::string_view name) const;
    static void ShakeCamera(float seconds, float strength);
    /// An event's argument overrides the authored value when it is above 0.
    static void TakeArgument(float argument, float& value);
    static void Show(Engine::SceneObject* optional, bool isShown);
    /// The climb of its wall, taken when it is enabled.
    const GameState& Climb() const;

private:
    Engine::Handle<GameState> _climb;
    bool _isFever = false;
};

/// A part that breaks when it hits a climber. The event's arguments are its movers' shift in time,
/// where 100 means any, and their speed.
class ObsCompDestoyable final : public ObstacleComp {
public:
    static void Describe(Engine::TypeBuilder<ObsCompDestoyable>& type);

    void Init(const HolderEvent& e) override;
    void DestroyObstable() override;

private:
    Engine::Handle<Engine::SceneObject> _destroyEffect;
    std::vector<Engine::Handle<UpdatableMonobehaviour>> _obsMove;
    /// Parts that break together with this one.
    std::vector<Engine::Handle<ObsCompDestoyable>> _destroyLink;
    std::string _destroySound;
    bool _isDestroyed = false;
};

class TriggerComp;

class ITriggerReciever {
public:
    virtual void GetTrigger(TriggerComp* trigger, Engine::Collider* other) = 0;

protected:
    virtual ~ITriggerReciever() = default;
};

/// A hazard's tripwire. It reports every collider that enters, so its layer decides who trips it.
class TriggerComp final : public Engine::Component, public Engine::TriggerListener {
public:
    static void Describe(Engine::TypeBuilder<TriggerComp>& type);

    ITriggerReciever* TriggerReciever() const;

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Handle<Engine::SceneObject> _triggerReciever;
};

/// A hazard with moving parts. It is removed when it would hit a climber unfairly: by a continue
/// once its hold has been grabbed, and when a fever ends near it.
class ObsCtrStd : public ObstacleControl {
public:
    static void Describe(Engine::TypeBuilder<ObsCtrStd>& type);

    void Init(Holder* h, const HolderEvent& e) override;
    void HolderActive();
    virtual void HolderReset() { Owner().Destroy(); }

protected:
    void OnFeverEnd() override;

private:
    /// Its height above a climber's body.
    Range _deleteRangeOnFeverEnd;
};

/// Breaks its hold some time after it is grabbed: the event's first argument. In a race the hold
/// only throws its climber off, and stays for the others.
class ObsTimeDisable final : public ObstacleControl {
public:
    static void Describe(Engine::TypeBuilder<ObsTimeDisable>& type);

    void Init(Holder* h, const HolderEvent& e) override;
    void HolderActive();
    void HolderReset() { Owner().Destroy(); }

private:
    Engine::Sequence TimerForCrack();

    Engine::Handle<Engine::SceneObject> _destroyEffectPrafab;
    /// Shown while the count runs.
    Engine::Handle<Engine::SceneObject> _oWarning;
    float _crackTime = 1.5f;
    CrackTimer _crackTimer;
};

/// Ranges for a series of hazards that repeats up a wall.
struct ObsIntervalProperty {
    static void Describe(Engine::TypeBuilder<ObsIntervalProperty>& type);

    /// Blends every bound; the ratio is clamped to [0, 1].
    static ObsIntervalProperty Lerp(const ObsIntervalProperty& a, const ObsIntervalProperty& b,
                                    float ratio);

    Range _startStep;
    Range _interval;
    Range _serial;
    Range _serialArg1;
    Range _serialArg2;
};

} // namespace OrbPackage::Climbing
