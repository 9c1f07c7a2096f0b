#pragma once

#include "engine/scene/SceneObject.h"

namespace OrbPackage::Climbing {

/// A climber whose hands swing round each other from note to note, as its camera sees it.
class ISwingAvatar {
public:
    /// The target of the hand that the other one circles.
    virtual Engine::SceneObject* GetMainTarget() const = 0;
    /// The note that is judged next.
    virtual int NextHolderIndex() const = 0;

protected:
    virtual ~ISwingAvatar() = default;
};

} // namespace OrbPackage::Climbing
