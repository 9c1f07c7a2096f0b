#pragma once

#include "engine/physics/Collider.h"

#include <optional>

namespace Engine {

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    float distance = 0;
};

namespace Physics {

/// The nearest collider or trigger on one of the layers, as things stand at this very moment. A
/// collider that the ray starts in is ignored. The direction may have any length.
std::optional<RayHit> CastRay(const Ray& ray, float maxDistance,
                              LayerMask layers = LayerMask::Everything());

/// For the frame loop: reports overlaps, once in every fixed step.
void ReportTriggers();
/// For the frame loop: once a frame, so that debris flies smoothly at any frame rate.
void MoveDebris();

} // namespace Physics
} // namespace Engine
