/*
 * Registers the fields of the player's results and chooses the stage on which a new area's record
 * starts. The constructor looks the song up in the catalogue, so the areas must be loaded before
 * it runs, or the record starts on stage 0.
 */
#include "game/model/areas/AreaRecord.h"

#include "engine/content/TypeBuilder.h"
#include "game/model/areas/AreaRhythm.h"

namespace OrbPackage::Climbing {

void StageRecord::Describe(Engine::TypeBuilder<StageRecord>& type)
{
    type.Field("_isOpened", &StageRecord::_isOpened);
    type.Field("_bestScore", &StageRecord::_bestScore);
    type.Field("_bestTime", &StageRecord::_bestTime);
    type.Field("_bestHeigh", &StageRecord::_bestHeigh);
    type.Field("_contents", &StageRecord::_contents);
    type.Field("_isClear", &StageRecord::_isClear);
}

void AreaRecord::Describe(Engine::TypeBuilder<AreaRecord>& type)
{
    type.Field("_areaId", &AreaRecord::_areaId);
    type.Field("_records", &AreaRecord::_records);
    type.Field("_totalScore", &AreaRecord::_totalScore);
    type.Field("_recentSelectedStage", &AreaRecord::_recentSelectedStage);
}

AreaRecord::AreaRecord(std::string areaId) : _areaId(std::move(areaId))
{
    // Reads the member, because the parameter has been moved from. Areas of other kinds give null
    // and keep stage 0.
    const auto* song = Area::Find<AreaRhythm>(_areaId);
    if (!song)
        return;
    const auto& stages = song->_rhythmStage;
    const auto withMusic = std::ranges::find_if(
        stages, [](const RhythmStage& stage) { return stage._musicClip != nullptr; });
    // If only stage 2 has a clip, this gives 2.
    if (withMusic != stages.end())
        _recentSelectedStage = static_cast<int>(withMusic - stages.begin());
}

} // namespace OrbPackage::Climbing
