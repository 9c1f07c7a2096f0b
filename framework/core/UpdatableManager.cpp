/*
 * Passes the engine's frame, fixed-step and late-frame callbacks on to registered components, with
 * the clock's times as arguments. A component's three flags decide which lists it joins, and each
 * callback stores the times before it walks its list. The manager is created on demand until it is
 * disabled, after which Instance returns null.
 */
#include "framework/core/UpdatableManager.h"

#include "engine/base/Clock.h"
#include "framework/core/PersistentObject.h"

namespace OrbPackage {
namespace {

namespace Clock = Engine::Clock;

using Call = void (UpdatableMonobehaviour::*)(float, float, float, float);

/// Reads the length again before each call, since components come and go during a walk.
void Walk(const auto& list, Call call, auto... times)
{
    // An index survives the reallocation that a registration during the walk can cause, where an
    // iterator would not. Handles that yield null are skipped.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (UpdatableMonobehaviour* object = list[i])
            (object->*call)(times...);
}

void AddOnce(auto& list, UpdatableMonobehaviour* object)
{
    if (std::find(list.begin(), list.end(), object) == list.end())
        list.emplace_back(object);
}

} // namespace

UpdatableManager* UpdatableManager::Instance()
{
    // Tested before OnLoad, so a component that deregisters during shutdown does not bring a new
    // manager into being.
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
    // Reads the same flags as RegisterObject, so a flag cleared in between would leave the object
    // in that list.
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
    // Undoes the time scale: a step of 0.02 at scale 0.5 gives 0.04. At scale 0 the plain step is
    // used, which avoids dividing by zero.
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
    _instance = nullptr;
    isQuit = true;
}

} // namespace OrbPackage
