#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

/// Turns the frame's fingers into calls of the handlers in PointerHandlers.h, each finger by
/// itself.
namespace Engine::Pointers {

/// The interface elements that would stop a pointer at a screen point, topmost first.
std::vector<SceneObject*> ObjectsAt(Vec2 screenPoint);
/// The first of those, or null.
SceneObject* TopObjectAt(Vec2 screenPoint);
/// The object whose press handlers would hear of a press there, or null.
SceneObject* PressTargetAt(Vec2 screenPoint);

/// How many pixels a finger travels before it drags.
int DragThreshold();
void SetDragThreshold(int pixels);

SceneObject* Selected();
/// Null selects nothing.
void Select(SceneObject* object);

/// For the frame loop.
void Dispatch();

} // namespace Engine::Pointers
