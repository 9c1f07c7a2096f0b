/*
 * Shows the stage being edited as a climbing row of hold views and carries out edits, undo, saving
 * and loading on it. The list lives in the shared StageMakerState; StageMaker changes an entry
 * there, gives it a view and lets the view's HolderMakerComp draw its colour, event text, item and
 * obstacles. A hold's index decides its height, name and label, so PlaceView sets these together.
 * OnEnabled has to find the state before holds can be edited. MakerBgLoader separately loads the
 * background scene.
 */
#include "game/editor/StageMaker.h"

#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "framework/core/util/TransformExtension.h"
#include "game/editor/StageFile.h"
#include "game/editor/TouchSlideScreen.h"
#include "game/model/obstacles/ObstacleControl.h"
#include "game/model/wall/HolderEventItem.h"
#include "game/play/field/FieldItem.h"

#include <fmt/format.h>

namespace OrbPackage::Climbing {

namespace {

constexpr std::string_view BackgroundScene = "makerBG";
/// Holds sit this far from their column's centre, towards their hand, in columns.
constexpr float HandOffset = 0.5f;
constexpr int ColourOfColumnZero = 2;
/// Followed by the index, so that scripts can name a hold: "Hold0".
constexpr std::string_view ViewName = "Hold";

} // namespace

void StageMaker::Describe(Engine::TypeBuilder<StageMaker>& type)
{
    type.Field("_isSnippetMode", &StageMaker::_isSnippetMode);
    type.Field("_aHolder", &StageMaker::_aHolder);
    type.Field("_holderPrefab", &StageMaker::_holderPrefab);
    type.Field("_selectHolderMark", &StageMaker::_selectHolderMark);
    type.Method("InsertHolder", &StageMaker::InsertHolder);
    type.Method("RemoveHolder", &StageMaker::RemoveHolder);
    type.Method("UndoCallback", &StageMaker::UndoCallback);
}

void StageMaker::OnEnabled()
{
    _state = StageMakerState::Instance();
    if (!_state)
        return;
    _state->_editMode = _isSnippetMode ? StageMakerState::Snippet : StageMakerState::Stage;
    // Needed before the list is built, because LocalPositionOf scales by it.
    _dist = _state->_holderDist;
    BuildListOnce();
    ChooseTopHold();
}

void StageMaker::OnDisabled()
{
    if (_state)
        _state->_currentEditIndex.RemoveAllOf(this);
}

void StageMaker::BuildListOnce()
{
    // A list that already has holds is kept, so enabling the maker again does not overwrite edits;
    // only the views are built afresh.
    if (_state->_list.empty()) {
        if (_isSnippetMode)
            _state->BuildHolderListFromSnippet();
        else if (!_state->_zippedStage.empty())
            _state->BuildHolderListFromZippedStage();
    }
    _state->GrowMaxHeightToList();
    BuildFromHolderList();
}

void StageMaker::ChooseTopHold()
{
    _state->_currentEditIndex.SetValue(static_cast<int>(_state->_list.size()) - 1);
    _state->_currentEditIndex.Add(this, &StageMaker::OnCurrentIndexChange);
    CamAlignToHolder(_state->_currentEditIndex.Value());
}

Engine::Vec3 StageMaker::LocalPositionOf(int xIndex, int yIndex, bool handSide) const
{
    // In column 1 a hold on the true side stands at 1.5 and one on the other side at 0.5; with a
    // _dist.x of 2 that is x = 3 and x = 1.
    const float column = (handSide ? HandOffset : -HandOffset) + static_cast<float>(xIndex);
    return {column * _dist.x, _dist.y * static_cast<float>(yIndex), 0};
}

Engine::SceneObject* StageMaker::InstantiateHolder(int xIndex, int yIndex, bool handSide)
{
    Engine::SceneObject* view = Engine::Instantiate(_holderPrefab, _aHolder);
    view->SetLocalPosition(LocalPositionOf(xIndex, yIndex, handSide));
    view->SetRotation({});
    view->SetLocalScale(Engine::Vec3(1));
    return view;
}

// Position, name and label all depend on the index, so this has to run again for a hold whose
// index has changed. The row is index + 1, which puts hold 0 one _dist.y up.
void StageMaker::PlaceView(int index)
{
    HolderEditorProp& entry = _state->_list[index];
    if (!entry._target)
        return;
    entry._target->GetTransform()->SetLocalPosition(
        LocalPositionOf(entry._prop._xIndex, index + 1, _state->GetHandSideOf(index)));
    entry._target->GetTransform()->SetName(fmt::format("{}{}", ViewName, index));
    entry._target->SetText(std::to_string(index));
    entry.UpdateHolderInfo();
}

void StageMaker::BuildFromHolderList()
{
    TransformExtension::Clear(_aHolder);
    for (int i = 0; i < std::ssize(_state->_list); ++i) {
        HolderEditorProp& entry = _state->_list[i];
        Engine::SceneObject* view =
            InstantiateHolder(entry._prop._xIndex, i + 1, _state->GetHandSideOf(i));
        entry._target = view->Get<HolderMakerComp>();
        PlaceView(i);
    }
}

// An index beyond the end adds the hold on top; it must not be negative. With the hold below in
// column 1 on the true side, a switch goes to column 2, on the other side to column 0, and without
// a switch the new hold stays in column 1.
void StageMaker::InsertHolder(int index, bool isSwitch)
{
    std::vector<HolderEditorProp>& list = _state->_list;
    index = std::min(index, static_cast<int>(list.size()));
    HolderEditorProp entry{._fromPrevToHereDir = index > 0 && isSwitch};
    if (index > 0) {
        const bool belowHand = _state->GetHandSideOf(index - 1);
        entry._prop._xIndex = list[index - 1]._prop._xIndex + (isSwitch ? (belowHand ? 1 : -1) : 0);
    }
    list.insert(list.begin() + index, entry);
    // The hand side is looked up by index, so the entry has to be in the list first.
    list[index]._target =
        InstantiateHolder(entry._prop._xIndex, index + 1, _state->GetHandSideOf(index))
            ->Get<HolderMakerComp>();
    PlaceView(index);
    ReAlignFrom(index + 1);
    _state->GrowMaxHeightToList();
    if (index > 0)
        CamAlignToHolder(index);
    _state->SaveToState();
}

void StageMaker::RemoveHolder(int index)
{
    std::vector<HolderEditorProp>& list = _state->_list;
    if (!_state->IsWithin(index))
        return;
    // The view is destroyed while its entry still holds the handle, which goes away with the
    // erase.
    if (list[index]._target)
        list[index]._target->GetTransform()->Destroy();
    list.erase(list.begin() + index);
    ReAlignFrom(index);
    if (index > 0)
        CamAlignToHolder(index);
    _state->SaveToState();
}

void StageMaker::UpdateHolder(int index)
{
    if (_state->IsWithin(index))
        _state->_list[index].UpdateHolderInfo();
}

void StageMaker::ReAlignFrom(int fromIndex)
{
    // Adding a hold on top passes the list's size, where there is no hold above to move.
    if (fromIndex < 1 || fromIndex >= std::ssize(_state->_list))
        return;
    _state->ReAlignFrom(fromIndex);
    for (int i = fromIndex; i < std::ssize(_state->_list); ++i)
        PlaceView(i);
}

void StageMaker::OnCurrentIndexChange(int index)
{
    const bool isChosen = _state->IsWithin(index);
    _selectHolderMark->SetActive(isChosen);
    if (!isChosen)
        return;
    const HolderEditorProp& entry = _state->_list[index];
    if (entry._target)
        _selectHolderMark->SetPosition(entry._target->GetTransform()->Position());
    entry.UpdateHolderInfo();
}

// The index may be the same as before, but its view is a new one, so the change is raised by hand
// to move the mark onto it.
void StageMaker::UndoCallback()
{
    BuildFromHolderList();
    _state->_currentEditIndex.Raise();
}

void StageMaker::Save()
{
    // Snippet mode without a snippet falls back to stage text, and Load makes the same choice, so
    // that a file is read in the form in which it was written.
    if (_state->_editMode == StageMakerState::Snippet && _state->_snippet)
        StageFile::Write(_state->_file, StageFile::SnippetText(*_state->_snippet, _state->Holds()));
    else
        StageFile::Write(_state->_file, StageFile::StageText(_state->Holds()));
}

// The file is read in full before the state is touched, so a refused file throws and leaves the
// current holds in place.
void StageMaker::Load()
{
    if (_state->_editMode == StageMakerState::Snippet && _state->_snippet)
        _state->SetSnippetSteps(StageFile::ReadSnippet(_state->_file, _state->_snippet->id));
    else
        _state->SetHolds(StageFile::ReadStage(_state->_file));
    _state->SaveToState();
    BuildFromHolderList();
    // Set after the views exist, because the mark takes its position from the chosen hold's view.
    _state->_currentEditIndex.SetValue(static_cast<int>(_state->_list.size()) - 1);
    CamAlignToHolder(_state->_currentEditIndex.Value());
}

void StageMaker::SetSnippet(HolderEventSnippet* snippet)
{
    if (StageMakerState* state = StageMakerState::Instance())
        state->_snippet = snippet;
}

void StageMaker::LoadSnippetInRuntime()
{
    if (!_state)
        return;
    // Unlike BuildListOnce, this replaces a list that already has holds.
    if (_state->_snippet) {
        _state->BuildHolderListFromSnippet();
        BuildFromHolderList();
    }
    ChooseTopHold();
}

void HolderMakerComp::Describe(Engine::TypeBuilder<HolderMakerComp>& type)
{
    type.Field("_spr", &HolderMakerComp::_spr);
    type.Field("_color", &HolderMakerComp::_color);
    type.Field("_text", &HolderMakerComp::_text);
    type.Field("_eventText", &HolderMakerComp::_eventText);
    type.Field("_aAttachItem", &HolderMakerComp::_aAttachItem);
}

void HolderMakerComp::SetText(const std::string& str)
{
    _text->SetText(str);
}

void HolderMakerComp::UpdateHolderInfo(const HolderProperty& prop)
{
    // Columns -2 to 2 map to colours 0 to 4. A column without a colour gets a default one in place
    // of a read outside the list.
    const int colour = prop._xIndex + ColourOfColumnZero;
    _spr->SetTint(colour >= 0 && colour < std::ssize(_color) ? _color[colour] : Engine::Color{});
    _eventText->SetText(prop.GetEventString());

    // This runs again for each redraw, so the earlier copies have to go or they would pile up.
    TransformExtension::Clear(_aAttachItem);
    if (prop._itemType != FieldItemType::None)
        if (const auto item = FieldItem::_of.find(prop._itemType); item != FieldItem::_of.end())
            if (item->second)
                AttachShowcase(item->second->_showcasePrefab, nullptr);
    for (const HolderEvent& event : prop._event)
        if (const auto kind = HolderEventItem::_of.find(event._type);
            event._type != HolderEventType::None && kind != HolderEventItem::_of.end() &&
            kind->second)
            AttachShowcase(kind->second->_showcasePrefab, &event);
}

void HolderMakerComp::AttachShowcase(const Engine::SceneObject* showcase, const HolderEvent* event)
{
    if (!showcase)
        return;
    Engine::SceneObject* copy = Engine::Instantiate(showcase, _aAttachItem);
    copy->SetPosition(_aAttachItem->Position());
    if (!event)
        return;
    switch (event->_type) {
    case HolderEventType::WallCrack:
    case HolderEventType::MoveHor: {
        // These go to x = 0 whatever the hold's column, keeping the height of the attach point.
        Engine::Vec3 centred = copy->Position();
        centred.x = 0;
        copy->SetPosition(centred);
        break;
    }
    case HolderEventType::ElecShock:
    case HolderEventType::Crusher:
        copy->SetPosition(Owner().Position());
        break;
    default:
        break;
    }
    // Initialised only once the copy has its final position. Items have returned by now, as they
    // have no event to pass.
    if (ObstacleControl* obstacle = copy->Get<ObstacleControl>())
        obstacle->Init(nullptr, *event);
}

void MakerBgLoader::Describe(Engine::TypeBuilder<MakerBgLoader>& type)
{
    type.Method("InitEnd", &MakerBgLoader::InitEnd);
}

void MakerBgLoader::InitScene(std::function<void()> callback)
{
    _callback = std::move(callback);
    Engine::Scene::LoadAsync(BackgroundScene, Engine::SceneLoadMode::Additive);
    // The member is tested, since the parameter has been moved from.
    if (_callback)
        _callback();
}

void MakerBgLoader::InitEnd()
{
    if (_callback)
        _callback();
}

} // namespace OrbPackage::Climbing
