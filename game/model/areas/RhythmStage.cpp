/*
 * Binds a chart's fields to content and converts its notes both ways: SetNotes compresses the
 * readable text into `_noteString`, and ParseNoteString unpacks that string anew on each call.
 */
#include "game/model/areas/RhythmStage.h"

#include "engine/content/TypeBuilder.h"
#include "framework/ui/effects/RenderSettingGrab.h"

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

std::vector<HolderProperty> RhythmStage::ParseNoteString() const
{
    auto notes = HolderProperty::GetHolderListFromFormattedString(_noteString);
    // Entries with `_xIndex` 0 are dropped from the end alone, so 3, 0, 2, 0, 0 becomes 3, 0, 2
    // and the rests between notes keep their places. A chart of nothing but rests gives an empty
    // list.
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
    // Without a clip the present `_length` stays.
    if (_musicClip)
        _length = _musicClip->Length();
}

} // namespace OrbPackage::Climbing
