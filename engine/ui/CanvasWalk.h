#pragma once

#include "engine/ui/Canvas.h"

namespace Engine {

class Sprite;

/// What the canvases, groups, masks and controls around an element do to it.
struct WalkState {
    int order = 0;
    Color tint;
    Mat4 look; ///< Moves the picture in the world, but not what pointers hit.
    std::optional<Rect> clip;
    const Sprite* sprite = nullptr;
    bool blocksPointers = true;
};

/// Visits the objects that a canvas shows, parents first. Drawing and hit tests both use it, so
/// they always agree.
void WalkCanvas(const Canvas& canvas,
                const std::function<void(SceneObject&, const WalkState&)>& visit);

} // namespace Engine
