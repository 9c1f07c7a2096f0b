#pragma once

#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/wall/ColumnStageBuilder.h"

namespace OrbPackage::Climbing {

/// The wall that racers share. The leader's presses grow it, every hold has a ghost in each
/// rival's lane, and it carries trophies in place of coins and no hazards.
class MatchStageBuilder final : public Singleton<MatchStageBuilder, ColumnStageBuilder> {
public:
    /// Above the leader.
    void GenerateRock(int xIndex) override;
    void ResetHolderPropGetter() override;
    Holder* BuildNextHolder(const HolderProperty& prop) override;

    void OnButtonTouchPlayer(int /*code*/) { OnButtonTouchOfIndex(0); }
    void OnButtonTouchRival1(int /*code*/) { OnButtonTouchOfIndex(1); }
    void OnButtonTouchRival2(int /*code*/) { OnButtonTouchOfIndex(2); }
    void OnButtonTouchRival3(int /*code*/) { OnButtonTouchOfIndex(3); }
    void OnButtonTouchRival4(int /*code*/) { OnButtonTouchOfIndex(4); }
    /// Racer 0 is the player.
    void OnButtonTouchOfIndex(int index);

private:
    void SetUp() override;
    void Begin() override;
    const RenderSettingGrab* RenderSnapshot() const override;
    HolderProperty GenerateStep(int index) override;
    float LowestClimberHeight() const override;

    int _nextTrophyItem = 0;
    /// The Match stage as it was when the wall was made; unused in OnlineMatch.
    MatchStage _stage;
    /// By racer.
    std::vector<int> _buttonCount;
    int _maxButtonCount = 0;
    /// The player and the rivals.
    int _playerNum = 0;
};

} // namespace OrbPackage::Climbing
