#pragma once

#include "engine/ui/Canvas.h"

namespace OrbPackage {

/// A layer of the interface, whose children are screens.
class MenuPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MenuPanel>& type);

    /// The authored canvas, or else the nearest one on or above the layer.
    Engine::Canvas& UsedCanvas() const;
    Engine::AnchoredRect* Rect() const { return Engine::AnchoredRect::Around(&Owner()); }
    /// In canvas units.
    Engine::Vec2 CanvasSize() const { return UsedCanvas().Size(); }
    /// The canvas size times the canvas's own scale.
    Engine::Vec2 ScreenSize() const;

    Engine::SceneObject* AttachPrefab(const Engine::SceneObject* original);
    template <class T>
    T* AttachPrefabAndGet(const Engine::SceneObject* original)
    {
        return AttachPrefab(original)->Get<T>();
    }

private:
    Engine::Handle<Engine::Canvas> _usedCanvas;
};

} // namespace OrbPackage
