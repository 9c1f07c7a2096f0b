#include "framework/core/UpdatableMonobehaviour.h"

#include "engine/base/Clock.h"
#include "engine/content/TypeBuilder.h"
#include "framework/core/UpdatableManager.h"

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
    if (_lastPauseTime == 0)
        _pauseTime = 0;
    else if (_isPaused)
        _pauseTime += Engine::Clock::Time() - _lastPauseTime;
    _isPaused = false;
    if (IsRunning())
        Register();
}

void UpdatableMonobehaviour::OnEnabled()
{
    if (!_isPaused) {
        _pauseTime = _lastPauseTime = 0;
        Register();
    }
    DoOnEnable();
}

void UpdatableMonobehaviour::OnDisabled()
{
    _pauseTime = _lastPauseTime = 0;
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

} // namespace OrbPackage
