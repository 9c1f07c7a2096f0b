/*
 * Readies an element that a pool hands out: Place sets parent and position first and activates it
 * last, so an inactive one wakes where it belongs.
 */
#include "framework/ui/lists/UISpawnPool.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/TransformExtension.h"

namespace OrbPackage {

void UISpawnPool::Describe(Engine::TypeBuilder<UISpawnPool>& type)
{
    type.Shorthand("poolAnchor");
    type.Field("poolAnchor", &UISpawnPool::poolAnchor);
}

void UISpawnPool::Place(Engine::SceneObject& element, Engine::SceneObject* parent, Engine::Vec2 pos)
{
    TransformExtension::SetParentAndAnchoredPos(Engine::AnchoredRect::Of(element), parent, pos);
    element.SetActive(true);
}

} // namespace OrbPackage
