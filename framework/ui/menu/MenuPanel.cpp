/*
 * Finds the canvas that a layer is drawn on, and copies screens into the layer as its children.
 */
#include "framework/ui/menu/MenuPanel.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void MenuPanel::Describe(Engine::TypeBuilder<MenuPanel>& type)
{
    type.Field("usedCanvas", &MenuPanel::_usedCanvas);
}

Engine::Canvas& MenuPanel::UsedCanvas() const
{
    Engine::Canvas* canvas =
        _usedCanvas ? _usedCanvas.Get() : Owner().GetInParents<Engine::Canvas>();
    // The result is a reference, so a layer needs an authored canvas or one found by the search.
    ENGINE_ASSERT(canvas);
    return *canvas;
}

Engine::SceneObject* MenuPanel::AttachPrefab(const Engine::SceneObject* original)
{
    return Engine::Instantiate(original, &Owner());
}

} // namespace OrbPackage
