/*
 * Describes songs and their charts, and turns chart text into notes. Text given as `notes` is
 * compressed by SetNotes into `_noteString`, and ParseNoteString expands that again on each call
 * without keeping the result. CheckNoteLengthRatio builds on it to report how dense each chart is.
 */
#include "game/model/areas/AreaRhythm.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/ui/effects/RenderSettingGrab.h"
#include "game/model/IdNumber.h"

namespace OrbPackage::Climbing {

void RhythmStage::Describe(Engine::TypeBuilder<RhythmStage>& type)
{
    type.Field("_musicClip", &RhythmStage::_musicClip);
    type.Field("_startWait", &RhythmStage::_startWait);
    type.Field("_bpm", &RhythmStage::_bpm);
    type.Field("_length", &RhythmStage::_length);
    type.Field("_noteString", &RhythmStage::_noteString);
    type.Field("_beatAngle", &RhythmStage::_beatAngle);
    type.Field("_startBeatAngle", &RhythmStage::_startBeatAngle);
    type.Field("_defaultReward", &RhythmStage::_defaultReward);
    type.Field("_gradeReward", &RhythmStage::_gradeReward);
    type.Field("_firstClearReward", &RhythmStage::_firstClearReward);
    type.Field("_bgPartsRandSeed", &RhythmStage::_bgPartsRandSeed);
    type.Field("_renderSettingGrab", &RhythmStage::_renderSettingGrab);
    type.Field("_unlockCost", &RhythmStage::_unlockCost);
    type.Setter("notes", &RhythmStage::SetNotes);
}

// Parses the whole text every time, so a caller that needs the notes repeatedly should hold on to
// the result.
std::vector<HolderProperty> RhythmStage::ParseNoteString() const
{
    auto notes = HolderProperty::GetHolderListFromFormattedString(_noteString);
    // An `_xIndex` of 0 marks a rest. Only those at the end go, since a rest between notes is part
    // of the timing; a chart of nothing but rests comes out empty.
    while (!notes.empty() && notes.back()._xIndex == 0)
        notes.pop_back();
    return notes;
}

void RhythmStage::SetNotes(const std::string& text)
{
    _noteString = HolderProperty::CompressAuthored(text);
}

void RhythmStage::SetLength()
{
    // Without a clip the length already set stays.
    if (_musicClip)
        _length = _musicClip->Length();
}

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
    // The place in this list decides, not the number itself: 7 stands ahead of 1. An id whose
    // number is not found keeps its `_order`.
    constexpr int ListOrder[] = {0,  26, 27, 28, 2,  7,  11, 13, 22, 1,  4,  3,  6,  8, 5,
                                 10, 12, 9,  14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25};
    _order = PlaceOfIdNumber(id, ListOrder).value_or(_order);
}

// Divides by `_length`, so that must be set first, for instance by SetLength. A chart of 240 notes
// in 120 seconds shows 2.000. Stages are numbered from 0 here.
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

void RhythmCategory::CategoryInfo::Describe(Engine::TypeBuilder<CategoryInfo>& type)
{
    type.Field("_nameCode", &CategoryInfo::_nameCode).Names("text");
}

void RhythmCategory::Describe(Engine::TypeBuilder<RhythmCategory>& type)
{
    type.Field("_categoryInfo", &RhythmCategory::_categoryInfo);
}

} // namespace OrbPackage::Climbing
