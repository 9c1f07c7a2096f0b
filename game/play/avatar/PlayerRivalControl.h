#pragma once

#include "game/play/avatar/ColumnAvatar.h"

namespace OrbPackage::Climbing {

/// A rival's climber. It climbs the player's holds and leaves them as they are, but is drawn in a
/// lane of its own, `PlayerState::_xOffset` to the side.
class PlayerRivalControl final : public ColumnAvatar {
public:
    static void Describe(Engine::TypeBuilder<PlayerRivalControl>& type);

    /// Counted from 0. Until it is set, the avatar listens to nothing.
    int RivalIndex() const { return _rivalIndex; }
    void SetRivalIndex(int rivalIndex);

    bool UpHolder(int controlNum) override;
    /// Showing also tints all that the rival wears by then.
    void SetVisible(bool b) override;
    void PlayerIdle() override;
    void PlayerReady() override;
    void PlayerReadyGo() override;
    void EndAniEvent() override {}

private:
    PlayerState& State() const override;
    Engine::Vec3 LaneOffset() const override;

    void OnButtonTouch(int controlNum) override;
    void OnLanded(float height) override;
    void OnRetired() override;

    int _rivalIndex = 0;
    /// See-through, so that a rival hides neither the player nor the holds.
    Engine::Color _tint;
};

} // namespace OrbPackage::Climbing
