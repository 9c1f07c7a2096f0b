/*
 * Changes one coordinate of an anchored position by reading the current one and writing it back
 * whole, so the other axis keeps its value; the offset versions go through the plain setters.
 */
#pragma once

#include "engine/ui/AnchoredRect.h"

/// Moving an interface rectangle along one axis.
namespace OrbPackage::RectTransformExtension {

inline void AnchoredPositionX(Engine::AnchoredRect* rect, float x)
{
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

inline void AnchoredPositionY(Engine::AnchoredRect* rect, float y)
{
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

inline void AnchoredPositionXOffset(Engine::AnchoredRect* rect, float xOffset)
{
    AnchoredPositionX(rect, rect->AnchoredPosition().x + xOffset);
}

inline void AnchoredPositionYOffset(Engine::AnchoredRect* rect, float yOffset)
{
    AnchoredPositionY(rect, rect->AnchoredPosition().y + yOffset);
}

/// The anchored position, with the object's local z.
inline Engine::Vec3 AnchoredPosition3D(const Engine::AnchoredRect* rect)
{
    return {rect->AnchoredPosition(), rect->Owner().LocalPosition().z};
}

// Local x and y are passed back unchanged with the new z, and only when z differs. The anchored
// position is written last and takes just x and y.
inline void SetAnchoredPosition3D(Engine::AnchoredRect* rect, Engine::Vec3 position)
{
    if (const Engine::Vec3 local = rect->Owner().LocalPosition(); local.z != position.z)
        rect->Owner().SetLocalPosition({local.x, local.y, position.z});
    rect->SetAnchoredPosition(position);
}

} // namespace OrbPackage::RectTransformExtension
