#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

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

/// The persistent dispatcher that calls every registered UpdatableMonobehaviour.
///
/// It walks its live lists: a component that registers during a walk is called in it, and one that
/// leaves during its own call makes the next one miss that walk.
class UpdatableManager final : public Engine::Component {
public:
    /// Made on first use; null once the application is quitting.
    static UpdatableManager* Instance();
    static void OnLoad();

    void RegisterObject(UpdatableMonobehaviour* object);
    void DeregisterObject(UpdatableMonobehaviour* object);

    static inline bool isQuit = false;

    /// The current frame's times, in seconds, as handed to the components.
    float deltaTime = 0;
    float smoothDeltaTime = 0;
    float currentTime = 0;
    float currentRealTime = 0;
    /// The current fixed step's.
    float fixedDeltaTime = 0;
    float fixedTime = 0;
    float unscaledFixedDeltaTime = 0;
    float unscaledFixedTime = 0;

private:
    using List = std::vector<Engine::Handle<UpdatableMonobehaviour>>;

    void OnFrame() override;
    void OnFixedStep() override;
    void OnLateFrame() override;
    void OnDisabled() override;
    void StoreFrameTimes();

    static inline Engine::Handle<UpdatableManager> _instance;

    List updateList;
    List fixedUpdateObjList;
    List lateUpdateObjList;
};

/// A component of which a scene holds one; T is the subclass. It ends with its scene, and of
/// several the one created last is the instance.
template <class T, class Base = Engine::Component>
class Singleton : public Base {
public:
    /// Searches the loaded scenes while none has been created; null when they hold none.
    static T* Instance()
    {
        if (!_instance)
            _instance = Engine::FindComponent<T>();
        return _instance;
    }

protected:
    /// Overrides call this.
    void OnCreated() override
    {
        Base::OnCreated();
        _instance = static_cast<T*>(this);
    }

private:
    static inline Engine::Handle<T> _instance;

private:
    Singleton() = default;
    friend T;
};

template <class T>
using UpdatableSingletone = Singleton<T, UpdatableMonobehaviour>;

/// Makes the object of a service, such as "[Timer]", which outlives scene loads.
template <class T>
T* CreatePersistent(std::string name)
{
    Engine::SceneObject* object = Engine::SceneObject::Create(std::move(name));
    object->KeepAcrossScenes();
    return object->Add<T>();
}

} // namespace OrbPackage
