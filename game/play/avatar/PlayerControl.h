#pragma once

#include "game/play/avatar/ColumnAvatar.h"

namespace OrbPackage::Climbing {

/// The player's climber in Speed, Infinity and the races. Unlike a rival it takes what lies on its
/// holds, breaks through checkpoints, is stunned by a landing and can be continued.
class PlayerControl final : public ColumnAvatar {
public:
    static void Describe(Engine::TypeBuilder<PlayerControl>& type);

    bool UpHolder(int controlNum) override;
    void PlayerReadyGo() override;
    /// Hands the picture over to the character's celebration, which has a camera of its own.
    void BuzzerTouch() override;

private:
    PlayerState& State() const override;
    float BodyRoll() const override { return _bodySpinMultiplier * ColumnAvatar::BodyRoll(); }
    Engine::Vec3 BodyTarget() const override;

    void OnCreated() override;
    void DoOnEnable() override;
    void DoOnDisable() override;

    void OnButtonTouch(int controlNum) override;
    void IsInMissDelay(bool isin) override;
    void OnRetired() override;
    void OnLanded(float height) override;
    void OnPlayerRetry();

    void TakeItem(const Holder& hold) const;
    void AnnounceFirstSwitch() const;
    void PlayerBreakCheckPointBlock();
    void PullUpAfterLanding();

    float _bodySpinMultiplier = 1;
    /// Lifts the body except while it is stunned, so that a miss makes it sag.
    Engine::Vec3 _inMissOffset;

    bool _playerPassCheckpointLine = false;
    /// A grab is due when the stun of a landing ends.
    bool _missEndAndHolderUp = false;
};

} // namespace OrbPackage::Climbing
