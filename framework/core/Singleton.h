#pragma once

#include "engine/scene/Scene.h"
#include "framework/core/UpdatableMonobehaviour.h"

namespace OrbPackage {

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
};

template <class T>
using UpdatableSingletone = Singleton<T, UpdatableMonobehaviour>;

} // namespace OrbPackage
