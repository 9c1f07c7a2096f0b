/*
 * Shows a mode's areas, and the chosen area's stages, as lists of slots. A picker fills its slots
 * by index when enabled; a tapped slot finds its picker among its parents and passes that index
 * back to SelectOf. SelectOf checks the lock, writes the choice through Choosing and only then
 * sends "SELECT". Buying stays within the area slot, which redraws itself after payment. The stage
 * list needs an area already chosen in GameState.
 */
#include "game/screens/lobby/lists/ListPickers.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/MenuModal.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/economy/Purchase.h"
#include "game/model/economy/ToolsEconomy.h"
#include "game/model/player/GameCoreState.h"
#include "game/model/player/UserData.h"
#include "game/screens/lobby/Choosing.h"

namespace OrbPackage::Climbing {

namespace {

void SayStillLocked()
{
    ToasterMessage::PopMessage(Localization::Get("stillLocked"), nullptr, "outClick");
}

} // namespace

void UISlotArea::Describe(Engine::TypeBuilder<UISlotArea>& type)
{
    type.Field("_stateTab", &UISlotArea::_stateTab);
    type.Field("_tName", &UISlotArea::_tName);
    type.Field("_tUnlockCost", &UISlotArea::_tUnlockCost);
    type.Field("_tStage", &UISlotArea::_tStage);
    type.Method("OnButtonSelect", &UISlotArea::OnButtonSelect);
    type.Method("OnButtonUnlockSelect", &UISlotArea::OnButtonUnlockSelect);
    type.Method("OnButtonUnlock", &UISlotArea::OnButtonUnlock);
    type.Method("OnButtonUnlock2", &UISlotArea::OnButtonUnlock2);
}

// Stores the area and index before drawing, because UpdateUI reads both. The picker calls it again
// at each enabling, so a slot can be given new content.
void UISlotArea::Init(Area* area, int index)
{
    _area = area;
    _index = index;
    UpdateUI();
}

void UISlotArea::UpdateUI()
{
    const Area& area = *_area;
    _tName->SetText(Localization::Get(area._nameCode));
    if (!UserData::Instance()->IsAreaUnlocked(area.id)) {
        _stateTab.Select(LockedPage);
        // Both prices are shown, one to a line, since either of them alone opens the area. The
        // stage label belongs to the open state and is not written for a locked area.
        _tUnlockCost->SetText(Engine::Format("<sprite name=n1> {0}\n<sprite name=n2> {1}",
                                             Cost::ToStringList(",", false, true, area._unlockCost),
                                             area._unlockCost2.ToString(false, true)));
        return;
    }
    _stateTab.Select(OpenPage);
    // The index counts from 0 and the label from 1, so the row with index 2 reads 3.
    _tStage->SetText(Engine::Format("{0} {1}", _index + 1, Localization::Get("stage")));
}

// Does no lock check of its own; SelectOf makes it. Without an AreaListPicker above it, the tap
// does nothing.
void UISlotArea::OnButtonSelect()
{
    if (auto* picker = Owner().GetInParents<AreaListPicker>())
        picker->SelectOf(_index);
}

// Nothing is paid here. The two paying buttons carry the prices as their captions: yes pays
// _unlockCost, and the sub button pays _unlockCost2.
void UISlotArea::OnButtonUnlockSelect()
{
    const Area& area = *_area;
    ModalNormal::Show({
        .title = Localization::Get("unlockArea"),
        .message = Localization::Get("unlockAreaDesc"),
        .yesCaption = Cost::ToStringList("\n", false, true, area._unlockCost),
        .noCaption = Localization::Get("no"),
        .subCaption = area._unlockCost2.ToString(false, true),
        .yesCallback = Engine::Guarded(this, [this] { OnButtonUnlock(); }),
        .subCallback = Engine::Guarded(this, [this] { OnButtonUnlock2(); }),
    });
}

void UISlotArea::OnButtonUnlock()
{
    PayAndUnlock(_area->_unlockCost);
}

// Wraps the single cost in a list so that both prices go through the same purchase.
void UISlotArea::OnButtonUnlock2()
{
    PayAndUnlock({_area->_unlockCost2});
}

void UISlotArea::PayAndUnlock(const Costs& price)
{
    const std::string id = _area->id;
    // The question offers two paying callbacks, and stillAllowed is what keeps them from both
    // charging: once the area is unlocked it turns false. It holds its own copy of the id, while
    // the grant works through this slot.
    const Purchase unlock{
        .price = price,
        .stillAllowed = [id] { return !UserData::Instance()->IsAreaUnlocked(id); },
        .grant = [this] { UnlockArea(); },
    };
    // Any result other than Paid leaves the row as drawn, still showing its prices.
    if (unlock.Make() == Purchase::Result::Paid)
        UpdateUI();
}

// The mode comes from GameState and not from the picker's Mode(), so the two must agree while the
// list is open.
void UISlotArea::UnlockArea()
{
    ToolsEconomy::UnlockArea(_area->id, GameState::Instance()->_gameType);
}

void UISlotStage::Describe(Engine::TypeBuilder<UISlotStage>& type)
{
    type.Field("_stateTab", &UISlotStage::_stateTab);
    type.Field("_tNum", &UISlotStage::_tNum);
    type.Method("OnButtonSelect", &UISlotStage::OnButtonSelect);
}

void UISlotStage::Init(Area* area, int stageIndex)
{
    _area = area;
    _stageIndex = stageIndex;
    UpdateUI();
}

void UISlotStage::UpdateUI()
{
    const bool isOpened = UserData::Instance()->GetStageRecord(_area->id, _stageIndex)._isOpened;
    _stateTab.Select(isOpened ? OpenedPage : ClosedPage);
    _tNum->SetText(std::to_string(_stageIndex + 1));
}

void UISlotStage::OnButtonSelect()
{
    if (auto* picker = Owner().GetInParents<StageListPicker>())
        picker->SelectOf(_stageIndex);
}

void AreaListPicker::UpdateUI()
{
    if (!UserData::Instance())
        return;
    const std::vector<Area*> areas = Area::ListOfMode(Mode());
    // Row i takes area i. More rows than areas makes at() throw; with three rows and five areas,
    // the last two areas are not listed.
    for (int i = 0; i < std::ssize(_slotArea); ++i)
        _slotArea[i]->Init(areas.at(i), i);
}

// Saves on every closing, whether or not something was bought, unless the core state is already
// gone.
void AreaListPicker::OnDisabled()
{
    if (GameCoreState* core = GameCoreState::Instance())
        core->mSaveUserData(false);
}

// Asks UserData for the lock instead of trusting the page that the row shows, and a locked area
// changes no choice and sends no event.
void AreaListPicker::SelectOf(int selectNum)
{
    const Area& area = *Area::ListOfMode(Mode()).at(selectNum);
    if (!UserData::Instance()->IsAreaUnlocked(area.id))
        return SayStillLocked();
    // As the map would, so that its stages are this area's.
    Choosing::ChooseArea(Mode(), selectNum);
    FsmEntity::SendEvent("SELECT");
}

void StageListPicker::UpdateUI()
{
    const GameState* state = GameState::Instance();
    // With no chosen area the slots keep what they had, as there is nothing to give them.
    if (!state || !state->_currentArea)
        return;
    for (int i = 0; i < std::ssize(_slots); ++i)
        _slots[i]->Init(state->_currentArea, i);
}

// Unlike UpdateUI, this takes the chosen area as present, so it may only be called once an area
// has been chosen.
void StageListPicker::SelectOf(int selectNum)
{
    const Area& area = *GameState::Instance()->_currentArea;
    if (!UserData::Instance()->GetStageRecord(area.id, selectNum)._isOpened)
        return SayStillLocked();
    Choosing::ChooseStage(selectNum);
    FsmEntity::SendEvent("SELECT");
}

// The rows are private to AreaListPicker, so its protected DescribeFields registers them on behalf
// of each derived type.
void UISelectSpeed::Describe(Engine::TypeBuilder<UISelectSpeed>& type)
{
    DescribeFields(type);
}

void UISelectMatch::Describe(Engine::TypeBuilder<UISelectMatch>& type)
{
    DescribeFields(type);
}

void UISelectInfinity::Describe(Engine::TypeBuilder<UISelectInfinity>& type)
{
    DescribeFields(type);
}

void UISelectSpeedStep::Describe(Engine::TypeBuilder<UISelectSpeedStep>& type)
{
    DescribeFields(type);
}

void UISelectMatchStep::Describe(Engine::TypeBuilder<UISelectMatchStep>& type)
{
    DescribeFields(type);
}

} // namespace OrbPackage::Climbing
