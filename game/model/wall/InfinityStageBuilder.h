#pragma once

#include "framework/core/UpdatableMonobehaviour.h"
#include "game/model/areas/Area.h"
#include "game/model/wall/ColumnStageBuilder.h"

namespace OrbPackage::Climbing {

/// The wall without a top. The last step of each period is a checkpoint, around which the walk is
/// straight and free of hazards, and a Fever item comes a set number of steps after each fever.
class InfinityStageBuilder final : public Singleton<InfinityStageBuilder, ColumnStageBuilder> {
public:
    /// Spares the column of a checkpoint near the player, who cannot dodge there.
    void GenerateRock(int xIndex) override;
    void ResetHolderPropGetter() override;
    Holder* BuildNextHolder(const HolderProperty& prop) override;
    bool SnippetHolderValidate(int holderIndex, HolderEventType type) const override;

    void IsFeverChange(bool isFever);
    /// Among the first `bottomBound` steps of its period, or less than `topBound` from its end.
    static bool IsInNearCheckPoint(int holderIndex, int bottomBound, int topBound);

private:
    void SetUp() override;
    void Begin() override;
    const RenderSettingGrab* RenderSnapshot() const override;
    void StopListening() override;
    HolderProperty GenerateStep(int index) override;
    FieldItemType NextItem(int index);
    void OnPlayerGetItem(FieldItemType type);
    /// The index on this wall of the hold that the player has reached.
    int PlayerIndex() const;

    Engine::Handle<AreaInfinity> _area;
    int _nextFeverItem = 0;
    /// The column of each checkpoint built.
    std::vector<int> _checkpointLine;
};

} // namespace OrbPackage::Climbing
