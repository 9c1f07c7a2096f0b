/*
 * Lists the songs of the shown category as rows and starts a climb from them. A change of category
 * reaches the list, which has its rows redraw themselves; each row looks its song up again by
 * index, so no song is kept between redraws. Both ways of starting pass IsStartable, then fill the
 * shared GameState through SetClimb, and send "SELECT" last, when the climb's data is complete. A
 * row's start also records the song and stage as recent choices.
 */
#include "game/screens/lobby/songs/UISelectRhythm.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/economy/ToolsEconomy.h"
#include "game/model/player/UserData.h"
#include "game/screens/lobby/Choosing.h"

namespace OrbPackage::Climbing {

namespace {

constexpr float PreviewFadeSeconds = 0.5f;
constexpr int GradedStages = 3;

/// The song and the stage that the climb plays, without the recent choices of the record.
void SetClimb(AreaRhythm& song, int stage)
{
    GameState& state = *GameState::Instance();
    state._gameType = GameType::Rhythm;
    state._currentArea = &song;
    // Stage must exist in the song, since at() throws otherwise; callers check it with IsStartable
    // first. The notes are parsed from the stage set here, so this assignment has to come before
    // them.
    state._rhythmStage = song._rhythmStage.at(stage);
    state._notes = state._rhythmStage->ParseNoteString();
    state._stageNum = stage;
    state._selectedStageIndex.SetValue(stage);
}

AreaRhythm* SongAt(int index)
{
    const auto& songs = Area::CurrentCategoryList();
    return index >= 0 && index < std::ssize(songs) ? songs[index].Get() : nullptr;
}

} // namespace

bool IsStartable(const AreaRhythm& song, int stage)
{
    const UserData& record = *UserData::Instance();
    // The range tests stand before the record lookup, so a negative or too large stage ends the
    // chain there. With three stages, 0 to 2 go on to the record and 3 counts as locked.
    const bool open = record.IsAreaUnlocked(song.id) && stage >= 0 &&
                      stage < std::ssize(song._rhythmStage) &&
                      record.GetStageRecord(song.id, stage)._isOpened;
    if (!open)
        ToasterMessage::PopMessage(Localization::Get("stillLocked"), nullptr, "outClick");
    return open;
}

void UISelectRhythm::Describe(Engine::TypeBuilder<UISelectRhythm>& type)
{
    type.Method("SelectOf", &UISelectRhythm::SelectOf);
    type.Method("OnButtonSelect", &UISelectRhythm::OnButtonSelect);
}

void UISelectRhythm::OnEnabled()
{
    GameState::Instance()->_selectedRhythmCategory.Add(this, &UISelectRhythm::UpdateRows);
}

void UISelectRhythm::OnDisabled()
{
    GameState::Instance()->_selectedRhythmCategory.Remove(this, &UISelectRhythm::UpdateRows);
}

void UISelectRhythm::UpdateRows(int)
{
    // Inactive rows are included because UpdateUI hides rows that have no song. Without them, a
    // row hidden by a short category would stay hidden when a longer one is shown.
    for (UISelectRhythmSlot* row :
         Owner().GetAllInChildren<UISelectRhythmSlot>(Engine::Inactive::Include))
        row->UpdateUI();
}

void UISelectRhythm::SelectOf(int selectNum)
{
    AreaRhythm* song = SongAt(selectNum);
    if (!song || !IsStartable(*song, 0))
        return;
    SetClimb(*song, 0);
    FsmEntity::SendEvent("SELECT");
}

void UISelectRhythmSlot::Describe(Engine::TypeBuilder<UISelectRhythmSlot>& type)
{
    type.Base<LocalizedComponent>();
    type.Field("_areaIndex", &UISelectRhythmSlot::_areaIndex);
    type.Field("_tAreaName", &UISelectRhythmSlot::_tAreaName);
    type.Field("_tPassGrade", &UISelectRhythmSlot::_tPassGrade);
    type.Field("_oLock", &UISelectRhythmSlot::_oLock);
    type.Method("OnButtonSelectStart", &UISelectRhythmSlot::OnButtonSelectStart);
    type.Method("OnButtonSelectArea", &UISelectRhythmSlot::OnButtonSelectArea);
}

void UISelectRhythmSlot::UpdateUI()
{
    AreaRhythm* song = SongAt(_areaIndex);
    Owner().SetActive(song != nullptr);
    if (!song)
        return;
    _tAreaName->SetText(Localization::Get(song->_nameCode));
    const UserData& record = *UserData::Instance();
    if (_oLock)
        _oLock->SetActive(!record.IsAreaUnlocked(song->id));
    // Stops at the shorter of the three graded stages and the labels the row has, so a row with
    // two labels shows two grades.
    for (int stage = 0; stage < GradedStages && stage < std::ssize(_tPassGrade); ++stage) {
        const StageRecord stageRecord = record.GetStageRecord(song->id, stage);
        _tPassGrade[stage]->SetText(stageRecord._contents
                                        ? ToolsEconomy::IntGradeToString(*stageRecord._contents)
                                        : std::string("-"));
    }
}

void UISelectRhythmSlot::OnButtonSelectStart(int stageNum)
{
    AreaRhythm* song = SongAt(_areaIndex);
    if (!song || !IsStartable(*song, stageNum))
        return;
    Choosing::ChooseSong(*song);
    SetClimb(*song, stageNum);
    UserData::Instance()->SetRecentRhythmStageIndex(stageNum);
    FsmEntity::SendEvent("SELECT");
}

void UISelectRhythmSlot::OnButtonSelectArea()
{
    // Needs no unlocked song, so a locked one can be heard too. The clip comes from the first
    // stage.
    AreaRhythm* song = SongAt(_areaIndex);
    if (song && !song->_rhythmStage.empty() && song->_rhythmStage.front()._musicClip)
        Audio::PlayBgm(song->_rhythmStage.front()._musicClip.Get(), PreviewFadeSeconds);
}

} // namespace OrbPackage::Climbing
