#include "framework/core/UpdatableManager.h"

#include "engine/base/Clock.h"
#include "framework/core/PersistentObject.h"

namespace OrbPackage {
namespace {

namespace Clock = Engine::Clock;

using Call = void (UpdatableMonobehaviour::*)(float, float, float, float);

void Walk(const auto& list, Call call, auto... times)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (UpdatableMonobehaviour* object = list[i])
            (object->*call)(times...);
}

void WalkFrame(const auto& list, Call call)
{
    Walk(list, call, Clock::DeltaTime(), Clock::SmoothDeltaTime(), Clock::Time(),
         Clock::RealTime());
}

void AddOnce(auto& list, UpdatableMonobehaviour* object)
{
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
        AddOnce(_updateList, object);
    if (object->onFixedUpdate)
        AddOnce(_fixedUpdateObjList, object);
    if (object->onLateUpdate)
        AddOnce(_lateUpdateObjList, object);
}

void UpdatableManager::DeregisterObject(UpdatableMonobehaviour* object)
{
    if (object->onUpdate)
        std::erase(_updateList, object);
    if (object->onFixedUpdate)
        std::erase(_fixedUpdateObjList, object);
    if (object->onLateUpdate)
        std::erase(_lateUpdateObjList, object);
}

void UpdatableManager::OnFrame()
{
    WalkFrame(_updateList, &UpdatableMonobehaviour::OnUpdate);
}

void UpdatableManager::OnFixedStep()
{
    const float scale = Clock::TimeScale();
    const float unscaledDelta = scale > 0 ? Clock::FixedDeltaTime / scale : Clock::FixedDeltaTime;
    Walk(_fixedUpdateObjList, &UpdatableMonobehaviour::OnFixedUpdate, Clock::FixedDeltaTime,
         Clock::FixedTime(), unscaledDelta, Clock::FixedRealTime());
}

void UpdatableManager::OnLateFrame()
{
    WalkFrame(_lateUpdateObjList, &UpdatableMonobehaviour::OnLateUpdate);
}

void UpdatableManager::OnDisabled()
{
    _instance = nullptr;
    isQuit = true;
}

} // namespace OrbPackage
