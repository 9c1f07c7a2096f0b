#pragma once

#include "engine/base/Math.h"
#include "game/model/GameType.h"

namespace OrbPackage::Climbing {

/// A mode's map of areas in the lobby, as the menu camera sees it. Places are in the world.
class ISelectionMap {
public:
    virtual GameType MapMode() const = 0;
    virtual Engine::Vec3 GetAreaPos(int num) const = 0;
    /// The ends of the line along which the camera pans.
    virtual Engine::Vec3 CamStartPos() const = 0;
    virtual Engine::Vec3 CamEndPos() const = 0;

protected:
    virtual ~ISelectionMap() = default;
};

} // namespace OrbPackage::Climbing
