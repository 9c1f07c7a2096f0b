/*
 * Lays a mode's areas as slots over a map that the camera pans across, and turns panning and taps
 * into a chosen area. OnUpdate moves a pan position between 0 and 1, and the nearest open area
 * becomes the selected index held by Choosing. OnSelectIndexChange answers changes of that index,
 * its own or another screen's, by redrawing the slots. OnLateUpdate then places them over their
 * map points. OnButtonNext alone commits the choice and sends the event.
 */
#include "game/screens/lobby/maps/AreaPickers.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/flow/FsmEntity.h"
#include "framework/ui/menu/MenuManager.h"
#include "game/model/areas/Area.h"
#include "game/model/areas/AreaMatch.h"
#include "game/model/areas/AreaSpeed.h"
#include "game/model/climb/GameState.h"
#include "game/model/items/Item.h"
#include "game/model/player/UserData.h"
#include "game/play/cameras/CamUIControl.h"
#include "game/screens/lobby/Choosing.h"
#include "game/screens/lobby/maps/StageMaps.h"

#include <cmath>

namespace OrbPackage::Climbing {

using Engine::Vec2;
using Engine::Vec3;

namespace {

Area& AreaOf(GameType mode, int index)
{
    return *Area::ListOfMode(mode).at(index);
}

bool IsUnlocked(GameType mode, int index)
{
    return UserData::Instance()->IsAreaUnlocked(AreaOf(mode, index).id);
}

/// The trophy price of the area-opening item of an area; -1 when no item opens it.
std::int64_t TrophyPriceOf(const Area& area)
{
    for (Item* item : Item::areaUnlockList)
        if (const auto* key = item->As<AreaUnlockItem>(); key && key->_areaId == area.id)
            return key->_trophyUnlockCost;
    return -1;
}

} // namespace

// Viewport coordinates run from 0 to 1, so taking off 0.5 measures from the centre of the canvas:
// on a 1920 by 1080 canvas, (0.75, 0.5) becomes (480, 0) before the offset. This suits a rect
// anchored at the centre. If the camera, menu panel or rect is not there, the slot stays where it
// was.
void PlaceOverWorldPoint(Engine::SceneObject& slot, Vec3 point, Vec2 offset)
{
    const CamUIControl* camera = CamUIControl::Instance();
    const MenuManager* menus = MenuManager::Instance();
    auto* rect = Engine::AnchoredRect::Of(slot);
    if (!camera || !camera->_cam || !menus || !menus->mainMenuPanel || !rect)
        return;
    const Vec3 viewport = camera->_cam->WorldToViewport(point);
    const Vec2 canvas = menus->mainMenuPanel->_CanvasSize;
    rect->SetAnchoredPosition(Vec2{(viewport.x - 0.5f) * canvas.x, (viewport.y - 0.5f) * canvas.y} +
                              offset);
}

void AreaSlot::OnButtonSelect()
{
    if (AreaPicker* picker = Owner().GetInParents<AreaPicker>())
        picker->OnAreaSelect(_areaIndex);
}

// The name is written for locked areas too; the selected mark is updated only for open ones. The
// result tells the caller whether to go on to the parts that need a record.
bool AreaSlot::ShowOpenState(const AreaPicker& picker)
{
    const GameType mode = picker.Mode();
    tName->SetText(Localization::Get(AreaOf(mode, _areaIndex)._nameCode));
    const bool isOpen = IsUnlocked(mode, _areaIndex);
    _anchor->SetActive(isOpen);
    if (isOpen)
        _selectedMark->SetActive(_areaIndex == Choosing::SelectedAreaIndex(mode).Value());
    return isOpen;
}

void ProgressAreaSlot::UpdateUI(const AreaPicker& picker)
{
    // The bonus is a fraction, so 0.2 reads +20%. It is drawn before the lock check, so a locked
    // area also shows what it would give.
    const float bonus = BonusPercent(_areaIndex);
    _aBonus->SetActive(bonus > 0);
    if (bonus > 0)
        _tBonus->SetText(Engine::Format("+{0}%", bonus * 100));
    if (!ShowOpenState(picker))
        return;
    const std::string& id = AreaOf(picker.Mode(), _areaIndex).id;
    const AreaRecord record = UserData::Instance()->GetAreaRecord(id);
    const auto opened =
        static_cast<int>(std::ranges::count(record._records, true, &StageRecord::_isOpened));
    _tProgress->SetText(Engine::Format("{0}/{1}", opened, StagesShown));
    // The gauge fills by its horizontal scale: if StagesShown were 10, four open stages would give
    // 0.4. Without the casts, integer division would hold it at 0 until all were open.
    _progressGauge->SetLocalScale(
        Vec3{static_cast<float>(opened) / static_cast<float>(StagesShown), 1, 1});
}

float SpeedAreaSlot::BonusPercent(int areaIndex) const
{
    return Area::speedList.at(areaIndex)->_bonusCoinPercent;
}

float MatchAreaSlot::BonusPercent(int areaIndex) const
{
    return Area::matchList.at(areaIndex)->_bonusTrophyPercent;
}

void InfinityAreaSlot::Describe(Engine::TypeBuilder<InfinityAreaSlot>& type)
{
    DescribeFields(type, "_tName");
    type.Field("_tbestScore", &InfinityAreaSlot::_tbestScore);
}

void InfinityAreaSlot::UpdateUI(const AreaPicker& picker)
{
    if (!ShowOpenState(picker))
        return;
    const std::string& id = AreaOf(picker.Mode(), _areaIndex).id;
    const AreaRecord record = UserData::Instance()->GetAreaRecord(id);
    // An area without records shows a dash; this test must come before front(), which is undefined
    // on an empty list.
    if (record._records.empty()) {
        _tbestScore->SetText("-");
        return;
    }
    const StageRecord& best = record._records.front();
    _tbestScore->SetText(Engine::Format("{0:n0}m\n{1:n0}<size=70%>{2}</size>", best._bestHeigh,
                                        best._bestScore, Localization::Get("pts")));
}

// Starts the selection at the mode's recent area, so the picker opens where the player last was.
void AreaPicker::OnCreated()
{
    UpdatableMonobehaviour::OnCreated();
    if (GameState::Instance())
        Choosing::SelectedAreaIndex(Mode()).SetValue(Choosing::RecentAreaIndexOf(Mode()).Value());
}

// The pan position is set from the selected index before listening begins, so the view starts on
// the chosen area with no movement left over in _pan.
void AreaPicker::DoOnEnable()
{
    _pan = {};
    _lerpPoint = LerpOf(Choosing::SelectedAreaIndex(Mode()).Value());
    Choosing::SelectedAreaIndex(Mode()).Add(this, &AreaPicker::OnSelectIndexChange);
}

// Spreads the slots evenly over 0 to 1: with five slots, index 3 lies at 0.75. The lower bound of
// 1 avoids dividing by zero when there is a single slot.
float AreaPicker::LerpOf(int index) const
{
    return static_cast<float>(index) / static_cast<float>(std::max(SlotCount() - 1, 1));
}

// The inverse of LerpOf, rounded to the closest slot: with five slots, 0.6 gives 2.4 and so index
// 2.
int AreaPicker::NearestIndex() const
{
    return static_cast<int>(
        std::nearbyint(_lerpPoint * static_cast<float>(std::max(SlotCount() - 1, 1))));
}

// Lets the view pan one area past the highest available one, so the player can see what comes
// next, but not past the last. With five areas and slots and a highest index of 2, the limit is
// LerpOf(3), or 0.75.
void AreaPicker::UpdateReach()
{
    const int areas = static_cast<int>(Area::ListOfMode(Mode()).size());
    _maxAreaNum = UserData::Instance()->GetAvailableAreaMaxIndex(Mode());
    _maxLerp = LerpOf(std::min(_maxAreaNum + 1, areas - 1));
}

void AreaPicker::DoOnDisable()
{
    Choosing::SelectedAreaIndex(Mode()).Remove(this, &AreaPicker::OnSelectIndexChange);
}

// Looks the map up on first use and keeps it; while none is found, each call tries again, which is
// why callers test for null.
AreaMap* AreaPicker::Map()
{
    if (!_map)
        _map = AreaMap::OfMode(Mode());
    return _map;
}

void AreaPicker::OnSelectIndexChange(int index)
{
    // Another screen may choose, or open an area, while this one lies beneath it.
    UpdateReach();
    // A change that came from panning already has its area nearest, so the position is left alone.
    // Moving it then would snap the view to the slot in the middle of a drag.
    if (NearestIndex() != index)
        _lerpPoint = LerpOf(index);
    if (AreaMap* map = Map())
        map->SelectMarkAppear(index);
    RefreshSlot();
}

// True only while an area follows the highest available one, so code behind this test can use
// _maxAreaNum + 1 as an index into the list.
bool AreaPicker::ShowsUnlockHint() const
{
    return _maxAreaNum < static_cast<int>(Area::ListOfMode(Mode()).size()) - 1;
}

void AreaPicker::RefreshSlot()
{
    for (const auto& slot : _slots)
        slot->UpdateUI(*this);
    if (_unlockDescSlots)
        _unlockDescSlots->SetActive(ShowsUnlockHint());
}

void AreaPicker::OnUpdate(float deltaTime, float, float, float)
{
    const float speed = _pan.Step(deltaTime, _lerpSpeed);
    _lerpPoint = std::clamp(_lerpPoint + speed * _panSpeed, 0.0f, _maxLerp);
    const int nearest = NearestIndex();
    ObservableInt& selected = Choosing::SelectedAreaIndex(Mode());
    // The view can reach one area beyond _maxAreaNum, but the selection cannot: it stays on the
    // last open area while the next one is in view.
    if (nearest != selected.Value() && nearest <= _maxAreaNum) {
        // Past an area that the player opened out of order, the choice waits for an open one.
        if (IsUnlocked(Mode(), nearest)) {
            // The recent index is written first, so a listener of the selected index finds the two
            // already equal.
            Choosing::RecentAreaIndexOf(Mode()).SetValue(nearest);
            selected.SetValue(nearest);
        }
    }
    if (CamUIControl* camera = CamUIControl::Instance())
        camera->CamPanInAreaSelect(_lerpPoint);
}

// Projects the slots after OnUpdate has panned the camera, so that they sit over the map as it now
// appears. The hint takes the place of the first area beyond reach.
void AreaPicker::OnLateUpdate(float, float, float, float)
{
    AreaMap* map = Map();
    if (!map)
        return;
    for (int i = 0; i < SlotCount(); ++i)
        PlaceOverWorldPoint(_slots[i]->Owner(), map->GetAreaPos(i), _uiOffset);
    if (_unlockDescSlots && ShowsUnlockHint())
        PlaceOverWorldPoint(*_unlockDescSlots, map->GetAreaPos(_maxAreaNum + 1), _uiOffset);
}

// The index is written first because OnButtonNext takes no argument and reads the selection back.
void AreaPicker::OnAreaSelect(int index)
{
    Choosing::SelectedAreaIndex(Mode()).SetValue(index);
    OnButtonNext();
}

void AreaPicker::OnButtonNext()
{
    const int selected = Choosing::SelectedAreaIndex(Mode()).Value();
    // A selection that cannot be played ends here, with no choice committed and no event sent.
    if (!Choosing::IsPlayable(Mode(), selected))
        return;
    Choosing::ChooseArea(Mode(), selected);
    FsmEntity::SendEvent("SELECT");
}

void UIInfinityAreaSelect::Describe(Engine::TypeBuilder<UIInfinityAreaSelect>& type)
{
    DescribeFields(type);
    type.Field("_tAreaUnlockCost", &UIInfinityAreaSelect::_tAreaUnlockCost);
}

void UIInfinityAreaSelect::RefreshSlot()
{
    AreaPicker::RefreshSlot();
    if (!ShowsUnlockHint() || !_tAreaUnlockCost)
        return;
    // The base refresh has just settled the hint's visibility, and ShowsUnlockHint keeps this
    // index within the list. A price of -1 means that no item opens the area, and the label is
    // then left as it is; a price of 0 is still written.
    const std::int64_t price = TrophyPriceOf(*Area::infinityList.at(MaxAreaNum() + 1));
    if (price >= 0)
        _tAreaUnlockCost->SetText(Engine::Format("{0}\n(<sprite name=pT>{1:n0})",
                                                 Localization::Get("areaTrophyUnlockDesc"), price));
}

void SpeedAreaSlot::Describe(Engine::TypeBuilder<SpeedAreaSlot>& type)
{
    DescribeFields(type);
}

void MatchAreaSlot::Describe(Engine::TypeBuilder<MatchAreaSlot>& type)
{
    DescribeFields(type);
}

void UISpeedAreaSelect::Describe(Engine::TypeBuilder<UISpeedAreaSelect>& type)
{
    DescribeFields(type);
}

void UIMatchAreaSelect::Describe(Engine::TypeBuilder<UIMatchAreaSelect>& type)
{
    DescribeFields(type);
}

} // namespace OrbPackage::Climbing
