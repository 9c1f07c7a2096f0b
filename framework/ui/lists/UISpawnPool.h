#pragma once

#include "engine/ui/AnchoredRect.h"

namespace OrbPackage {

/// Keeps interface elements for reuse under an anchor, which should be inactive: they are not.
struct UISpawnPool {
    static void Describe(Engine::TypeBuilder<UISpawnPool>& type);

    /// The first kept element that is a T, or else a new copy.
    template <class T>
    T* Spawn(const T* original, Engine::SceneObject* parent, Engine::Vec2 pos = {}) const
    {
        T* element = nullptr;
        for (int i = 0; !element && i < poolAnchor->ChildCount(); ++i)
            if (!poolAnchor->Child(i)->IsDestroyed())
                element = poolAnchor->Child(i)->template Get<T>();
        if (!element)
            element = Engine::Instantiate(original, parent);
        Place(element->Owner(), parent, pos);
        return element;
    }

    void Despawn(Engine::SceneObject* target) const { target->SetParent(poolAnchor); }

    Engine::Handle<Engine::SceneObject> poolAnchor;

private:
    static void Place(Engine::SceneObject& element, Engine::SceneObject* parent, Engine::Vec2 pos);
};

} // namespace OrbPackage
