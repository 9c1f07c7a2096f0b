#pragma once

#include "engine/scene/SceneObject.h"

namespace OrbPackage::Climbing {

class Holder;
class HolderSearcher;

/// Any climber's avatar, as the rest of the game sees it: `PlayerState::_playerControl`.
class IPlayerControl {
public:
    virtual Engine::SceneObject* GetBodyTransform() const = 0;
    virtual bool IsRetire() const = 0;
    /// True when the right hand holds.
    virtual bool CurrentHand() const = 0;
    /// Whether the avatar takes input yet.
    virtual bool CurrentPlay() const = 0;
    /// Reaches for the next hold: 1 straight up with the other hand, 2 a switch with the same one.
    virtual bool UpHolder(int handNum) = 0;
    virtual void SetVisible(bool b) = 0;
    /// These two are null in a song.
    virtual Holder* CurrentHolder() const = 0;
    virtual HolderSearcher* GetHolderSearcher() = 0;
    /// Starts a fall; false when there is no hold below to land on.
    virtual bool PlayerToFall() = 0;

    // The poses of a climb's steps, in order.
    virtual void PlayerIdle() = 0;
    virtual void PlayerReady() = 0;
    virtual void PlayerReadyGo() = 0;
    virtual void PlayerGoalIn() = 0;
    virtual void PlayerEnding() = 0;

    virtual Engine::SceneObject* GetHeadTransform() const = 0;
    virtual Engine::SceneObject* GetLeftHandTransform() const = 0;
    virtual Engine::SceneObject* GetRighyHandTransform() const = 0;

protected:
    virtual ~IPlayerControl() = default;
};

} // namespace OrbPackage::Climbing
