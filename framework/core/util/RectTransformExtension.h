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

} // namespace OrbPackage::RectTransformExtension
