#pragma once

#include "game/model/areas/Area.h"
#include "game/model/areas/RhythmStage.h"

namespace OrbPackage::Climbing {

/// A song. Its stages are its difficulties, and after them may come a challenge.
class AreaRhythm final : public Area {
public:
    static void Describe(Engine::TypeBuilder<AreaRhythm>& type);

    /// The challenge is the stage at index `_maxStageNum`.
    bool HasChallangeStage() const { return std::ssize(_rhythmStage) > _maxStageNum; }

    // Authoring aids.
    /// Sets `_order` from the number in the id.
    void MakeOrder();
    /// A report of each stage's notes per second.
    std::string CheckNoteLengthRatio() const;

    /// An index of RhythmCategory.
    int _categoryCode = 0;
    /// The place within its category.
    int _order = 0;
    std::vector<RhythmStage> _rhythmStage;
    /// The difficulty that song lists show.
    int _averageLevel = 0;
    int _bgmBpm = 0;
    /// For that grade on every regular stage.
    Cost _tripleSReward;
    Cost _tripleAReward;
};

} // namespace OrbPackage::Climbing
