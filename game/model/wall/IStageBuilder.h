#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"

#include <span>

namespace OrbPackage {
class RenderSettingGrab;
}

namespace OrbPackage::Climbing {

class Holder;

/// Grows the wall of one mode ahead of its climbers. The current one is `GameState::_stageBuilder`.
class IStageBuilder {
public:
    /// The spacing of columns (x) and of steps (y), and the random spread of a hold's place.
    virtual Engine::Vec2 GetHolderDist(Engine::Vec2& randSpread) const = 0;
    /// Drops a rock down a column; 100 means the climber's own or one beside it.
    virtual void GenerateRock(int xIndex) = 0;
    /// Clears the wall and builds its first steps.
    virtual void GenerateStartHolder() = 0;
    /// The parent of every hold, hazard and mark.
    virtual Engine::SceneObject* GetHolderAnchor() const = 0;
    virtual Holder* GetFirstHolder() const = 0;
    /// The hold of a note. Null on a column wall.
    virtual Holder* GetHolder(int index) const = 0;
    virtual float GetFirstHolderHeight() const = 0;
    /// Null until the goal is built, and in modes that have no buzzer.
    virtual Engine::SceneObject* GetBuzzerObject() const = 0;
    /// The holds by note index. Empty on a column wall.
    virtual std::span<const Engine::Handle<Holder>> GetHolderList() const = 0;

    /// Lays the stage's own light and air, if it has any, over the scene's.
    void ApplyRenderSnapshot() const;

protected:
    virtual const RenderSettingGrab* RenderSnapshot() const { return nullptr; }

    virtual ~IStageBuilder() = default;
};

} // namespace OrbPackage::Climbing
