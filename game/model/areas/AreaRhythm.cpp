#include "game/model/areas/AreaRhythm.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "game/model/IdNumber.h"

namespace OrbPackage::Climbing {

void AreaRhythm::Describe(Engine::TypeBuilder<AreaRhythm>& type)
{
    type.Base<Area>();
    type.Field("_categoryCode", &AreaRhythm::_categoryCode);
    type.Field("_order", &AreaRhythm::_order);
    type.Field("_rhythmStage", &AreaRhythm::_rhythmStage);
    type.Field("_averageLevel", &AreaRhythm::_averageLevel);
    type.Field("_bgmBpm", &AreaRhythm::_bgmBpm);
    type.Field("_tripleSReward", &AreaRhythm::_tripleSReward);
    type.Field("_tripleAReward", &AreaRhythm::_tripleAReward);
}

void AreaRhythm::MakeOrder()
{
    constexpr int ListOrder[] = {0,  26, 27, 28, 2,  7,  11, 13, 22, 1,  4,  3,  6,  8, 5,
                                 10, 12, 9,  14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25};
    _order = PlaceOfIdNumber(id, ListOrder).value_or(_order);
}

std::string AreaRhythm::CheckNoteLengthRatio() const
{
    std::string report = id + "\n";
    for (size_t i = 0; i < _rhythmStage.size(); ++i) {
        const RhythmStage& stage = _rhythmStage[i];
        const auto notes = std::ranges::count_if(stage.ParseNoteString(), &HolderProperty::IsNote);
        report += Engine::Format("[{0}] - <color=cyan>{1:0.000}</color>  ({2}/{3})\n", i,
                                 static_cast<float>(notes) / stage._length, notes, stage._length);
    }
    return report + "-----------------------\n";
}

} // namespace OrbPackage::Climbing
