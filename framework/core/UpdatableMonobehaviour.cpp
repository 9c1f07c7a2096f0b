/*
 * Lets components take their update calls from one shared manager, and keeps account of the time
 * they spend paused. Enabling or resuming registers a component in the manager's lists, pausing or
 * disabling takes it out, and the manager's engine callbacks walk those lists. Subclasses hook in
 * through DoOnEnable and DoOnDisable, since OnEnabled and OnDisabled are final and do the
 * registering.
 */
#include "framework/core/UpdatableMonobehaviour.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void UpdatableMonobehaviour::Describe(Engine::TypeBuilder<UpdatableMonobehaviour>& type)
{
    type.Base<Engine::Component>();
    type.Field("onUpdate", &UpdatableMonobehaviour::onUpdate);
    type.Field("onFixedUpdate", &UpdatableMonobehaviour::onFixedUpdate);
    type.Field("onLateUpdate", &UpdatableMonobehaviour::onLateUpdate);
    type.Method("Pause", &UpdatableMonobehaviour::Pause);
    type.Method("Resume", &UpdatableMonobehaviour::Resume);
    type.Method("ChangeSpeed", &UpdatableMonobehaviour::ChangeSpeed);
    type.Method("ShiftStartTime", &UpdatableMonobehaviour::ShiftStartTime);
}

void UpdatableMonobehaviour::Pause()
{
    _isPaused = true;
    _lastPauseTime = Engine::Clock::Time();
    Deregister();
}

void UpdatableMonobehaviour::Resume()
{
    // Zero means that no pause has begun since the account was cleared, or that disabling cleared
    // it during the pause, so there is no span to add. Otherwise a pause from 10 to 14 and another
    // from 20 to 21 bring _pauseTime to 5.
    if (_lastPauseTime == 0)
        _pauseTime = 0;
    else if (_isPaused)
        _pauseTime += Engine::Clock::Time() - _lastPauseTime;
    _isPaused = false;
    // A disabled component is left out until OnEnabled registers it. One that was paused returns
    // at the end of its lists.
    if (IsRunning())
        Register();
}

void UpdatableMonobehaviour::OnEnabled()
{
    // A component paused before it was enabled stays out of the lists until Resume.
    if (!_isPaused) {
        _pauseTime = _lastPauseTime = 0;
        Register();
    }
    DoOnEnable();
}

void UpdatableMonobehaviour::OnDisabled()
{
    _pauseTime = _lastPauseTime = 0;
    // Comes before the hook, so the component is out of the lists when DoOnDisable runs.
    Deregister();
    DoOnDisable();
}

void UpdatableMonobehaviour::Register()
{
    if (UpdatableManager* manager = UpdatableManager::Instance())
        manager->RegisterObject(this);
}

void UpdatableMonobehaviour::Deregister()
{
    if (UpdatableManager* manager = UpdatableManager::Instance())
        manager->DeregisterObject(this);
}

namespace {

namespace Clock = Engine::Clock;

using Call = void (UpdatableMonobehaviour::*)(float, float, float, float);

/// Reads the length again before each call, since components come and go during a walk.
void Walk(const auto& list, Call call, auto... times)
{
    // If the third of four leaves during its own call, the fourth moves to index 2 while i goes on
    // to 3, so it waits for the next walk.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (UpdatableMonobehaviour* object = list[i])
            (object->*call)(times...);
}

void AddOnce(auto& list, UpdatableMonobehaviour* object)
{
    // Resume can register a component that is still listed; a second entry would get it called
    // twice in each walk.
    if (std::find(list.begin(), list.end(), object) == list.end())
        list.emplace_back(object);
}

} // namespace

UpdatableManager* UpdatableManager::Instance()
{
    if (isQuit)
        return nullptr;
    OnLoad();
    return _instance;
}

void UpdatableManager::OnLoad()
{
    if (!_instance)
        _instance = CreatePersistent<UpdatableManager>("[UpdatableManager]");
}

void UpdatableManager::RegisterObject(UpdatableMonobehaviour* object)
{
    if (object->onUpdate)
        AddOnce(updateList, object);
    if (object->onFixedUpdate)
        AddOnce(fixedUpdateObjList, object);
    if (object->onLateUpdate)
        AddOnce(lateUpdateObjList, object);
}

void UpdatableManager::DeregisterObject(UpdatableMonobehaviour* object)
{
    if (object->onUpdate)
        std::erase(updateList, object);
    if (object->onFixedUpdate)
        std::erase(fixedUpdateObjList, object);
    if (object->onLateUpdate)
        std::erase(lateUpdateObjList, object);
}

void UpdatableManager::OnFrame()
{
    StoreFrameTimes();
    Walk(updateList, &UpdatableMonobehaviour::OnUpdate, deltaTime, smoothDeltaTime, currentTime,
         currentRealTime);
}

void UpdatableManager::OnFixedStep()
{
    const float scale = Clock::TimeScale();
    fixedDeltaTime = Clock::FixedDeltaTime;
    fixedTime = Clock::FixedTime();
    unscaledFixedDeltaTime = scale > 0 ? Clock::FixedDeltaTime / scale : Clock::FixedDeltaTime;
    unscaledFixedTime = Clock::FixedRealTime();
    Walk(fixedUpdateObjList, &UpdatableMonobehaviour::OnFixedUpdate, fixedDeltaTime, fixedTime,
         unscaledFixedDeltaTime, unscaledFixedTime);
}

void UpdatableManager::OnLateFrame()
{
    StoreFrameTimes();
    Walk(lateUpdateObjList, &UpdatableMonobehaviour::OnLateUpdate, deltaTime, smoothDeltaTime,
         currentTime, currentRealTime);
}

void UpdatableManager::StoreFrameTimes()
{
    deltaTime = Clock::DeltaTime();
    smoothDeltaTime = Clock::SmoothDeltaTime();
    currentTime = Clock::Time();
    currentRealTime = Clock::RealTime();
}

void UpdatableManager::OnDisabled()
{
    // With isQuit set, components disabled after this get null from Instance instead of a new
    // manager.
    _instance = nullptr;
    isQuit = true;
}

} // namespace OrbPackage
