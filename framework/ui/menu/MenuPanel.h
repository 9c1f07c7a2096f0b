#pragma once

#include "engine/ui/Canvas.h"
#include "framework/core/Observable.h"

namespace OrbPackage {

/// What a canvas layer tells the screens on it about itself, read as fields: its object, its
/// rectangle, and its canvas's size in canvas units (`_CanvasSize`) and as the canvas's scale
/// draws it (`_ScreenSize`). Screens lay themselves out against `_CanvasSize` of the main panel.
/// Each read is worked out anew, since the canvas follows the window. A panel passes itself.
template <class Panel>
class PanelMeasures {
public:
    explicit PanelMeasures(const Panel* panel)
        : _Tf(panel, [](const Panel& p) -> Engine::SceneObject& { return p.Owner(); }),
          _Rect(panel, [](const Panel& p) { return Engine::AnchoredRect::Around(&p.Owner()); }),
          _CanvasSize(panel, [](const Panel& p) { return p.UsedCanvas().Size(); }),
          _ScreenSize(panel, [](const Panel& p) {
              // Reading the size settles the canvas, and with it the scale.
              const Engine::Vec2 size = p.UsedCanvas().Size();
              return size * Engine::Vec2(p.UsedCanvas().Owner().LocalScale());
          })
    {}

    ReadOnly<Panel, Engine::SceneObject&> _Tf;
    ReadOnly<Panel, Engine::AnchoredRect*> _Rect;
    ReadOnly<Panel, Engine::Vec2> _CanvasSize;
    ReadOnly<Panel, Engine::Vec2> _ScreenSize;
};

/// A layer of the interface, whose children are screens.
class MenuPanel final : public Engine::Component, public PanelMeasures<MenuPanel> {
public:
    static void Describe(Engine::TypeBuilder<MenuPanel>& type);

    MenuPanel() : PanelMeasures(this) {}

    /// The authored canvas, or else the nearest one on or above the layer.
    Engine::Canvas& UsedCanvas() const;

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
