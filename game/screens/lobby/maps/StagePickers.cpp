/*
 * Runs the stage choice over the chosen area, from the tags that show each stage's record to the
 * event that moves the lobby on. A tap goes from the slot to the picker above it, which stores the
 * index in GameState, refreshes the slots and then tries to go on. Slots and picker share that
 * index and the current area, so both must be set before the picker is enabled.
 */
#include "game/screens/lobby/maps/StagePickers.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/areas/AreaSpeed.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/UserData.h"
#include "game/screens/lobby/Choosing.h"
#include "game/screens/lobby/maps/AreaPickers.h"
#include "game/screens/lobby/maps/StageMaps.h"

namespace OrbPackage::Climbing {

namespace {

/// "uIcon-medal-1" for gold, 2 for silver, 3 for bronze.
std::string MedalSprite(const SpeedStage& stage, float bestTime)
{
    int medal = SpeedStage::Gold;
    // With goals of 20, 30 and 40, a time of 25 misses gold and stops at silver, "uIcon-medal-2".
    // Equalling a goal earns its medal. The bronze goal is not tested, so a time of 50 still gives
    // bronze.
    while (medal < SpeedStage::Bronze && bestTime > stage._goalTime.at(medal))
        ++medal;
    return "uIcon-medal-" + std::to_string(medal + 1);
}

} // namespace

void StageSlot::UpdateUI()
{
    // A slot can be enabled before an area is chosen; it then keeps its present look.
    const GameState* state = GameState::Instance();
    if (!state || !state->_currentArea)
        return;
    _tNum->SetText(std::to_string(_index + 1));
    _selectMark->SetActive(_index == state->_selectedStageIndex.Value());
    Area& area = *state->_currentArea;
    const StageRecord record = UserData::Instance()->GetStageRecord(area.id, _index);
    if (_lockedMark)
        _lockedMark->SetActive(!record._isOpened);
    // Last, because ShowRecord may blank the number written above. Writing it anew on each update
    // brings it back when the slot shows a stage without a result.
    ShowRecord(area, record);
}

void StageSlot::OnButtonSelect()
{
    if (const char* sound = SelectSound())
        Audio::PlayOneShot(sound);
    if (StagePicker* picker = Owner().GetInParents<StagePicker>())
        picker->OnSelectStage(_index);
}

void SpeedStageSlot::Describe(Engine::TypeBuilder<SpeedStageSlot>& type)
{
    DescribeFields(type);
    type.Field("_iMedal", &SpeedStageSlot::_iMedal);
}

void SpeedStageSlot::ShowRecord(const Area& area, const StageRecord& record)
{
    // The cast throws for an area of another mode, and at() throws for a slot beyond the area's
    // stages.
    const auto& stages = dynamic_cast<const AreaSpeed&>(area)._stage;
    const SpeedStage& stage = stages.at(Index());
    _iMedal->Owner().SetActive(record._isClear);
    if (!record._isClear)
        return;
    _iMedal->SetSprite(PrefClimb::Instance()->_atlas->Get(MedalSprite(stage, record._bestTime)));
    _tNum->SetText("");
}

void MatchStageSlot::Describe(Engine::TypeBuilder<MatchStageSlot>& type)
{
    DescribeFields(type);
    type.Field("_oWinMark", &MatchStageSlot::_oWinMark);
    type.Field("_tWin", &MatchStageSlot::_tWin);
}

void MatchStageSlot::ShowRecord(const Area&, const StageRecord& record)
{
    const int wins = record.Wins();
    _oWinMark->SetActive(wins != 0);
    if (wins == 0)
        return;
    _tNum->SetText("");
    _tWin->SetText(std::to_string(wins));
}

void StagePicker::DoOnEnable()
{
    const GameState& state = *GameState::Instance();
    // Can be negative when no stage is available, hence the floor of 0 below. The slots are
    // refreshed after the choice because they compare themselves with the selected index.
    const int furthest = UserData::Instance()->GetAvailableStageMaxIndex(state._currentArea->id);
    // The caption describes the stage that the picker starts on.
    Choosing::ChooseStage(std::max(furthest, 0));
    RefreshSlot();
}

StageMap* StagePicker::Map()
{
    // Looked up once and kept; while no map is found, the next call searches again.
    if (!_map)
        _map = dynamic_cast<StageMap*>(AreaMap::OfMode(Mode()));
    return _map;
}

void StagePicker::RefreshSlot()
{
    for (const auto& slot : _slots)
        slot->UpdateUI();
}

void StagePicker::OnSelectStage(int index)
{
    // Stored first, since both calls below read it back. Tapping a locked stage therefore moves
    // the mark, though OnButtonNext then stops with a message.
    GameState::Instance()->_selectedStageIndex.SetValue(index);
    RefreshSlot();
    OnButtonNext();
}

void StagePicker::OnButtonNext()
{
    const GameState& state = *GameState::Instance();
    const int index = state._selectedStageIndex.Value();
    if (!UserData::Instance()->GetStageRecord(state._currentArea->id, index)._isOpened) {
        ToasterMessage::PopMessage(Localization::Get("stillLocked"), nullptr, "outClick");
        return;
    }
    Choosing::ChooseStage(index);
    FsmEntity::SendEvent("SELECT");
}

void StagePicker::OnLateUpdate(float, float, float, float)
{
    StageMap* map = Map();
    if (!map)
        return;
    for (const auto& slot : _slots)
        if (slot->Index() < map->StageCount())
            PlaceOverWorldPoint(slot->Owner(), map->GetStagePos(slot->Index()), _uiOffset);
}

void UISpeedStageSelect::Describe(Engine::TypeBuilder<UISpeedStageSelect>& type)
{
    DescribeFields(type);
}

void UIMatchStageSelect::Describe(Engine::TypeBuilder<UIMatchStageSelect>& type)
{
    DescribeFields(type);
}

} // namespace OrbPackage::Climbing
