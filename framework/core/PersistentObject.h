#pragma once

#include "engine/scene/Component.h"

namespace OrbPackage {

/// Makes the object of a service, such as "[Timer]", which outlives scene loads.
template <class T>
T* CreatePersistent(std::string name)
{
    Engine::SceneObject* object = Engine::SceneObject::Create(std::move(name));
    object->KeepAcrossScenes();
    return object->Add<T>();
}

} // namespace OrbPackage
