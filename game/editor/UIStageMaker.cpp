/*
 * Turns the editor's buttons and fields into changes of the shared model, and shows the chosen
 * hold. The chosen index ties the panels together: they listen to it, and a changed hold is drawn
 * again by way of it. Holds are added and removed through the StageMaker, which keeps the views in
 * step, whereas items and events are written straight into the list entry and then saved to the
 * model's text. Writing to the file is a separate step, on the save button. Failures to load or
 * save end as a short message, and the editor goes on.
 */
#include "game/editor/UIStageMaker.h"

#include "engine/base/Format.h"
#include "engine/content/ContentError.h"
#include "engine/content/TypeBuilder.h"
#include "engine/services/FileSystem.h"
#include "framework/services/audio/Audio.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"
#include "game/editor/RangeDialogs.h"
#include "game/editor/TouchSlideScreen.h"

namespace OrbPackage::Climbing {

namespace {

constexpr std::string_view AddSound = "hand01";
constexpr std::string_view RemoveSound = "click";
constexpr std::string_view RefusalSound = "outClick";
// Positions in the item tab; the entries in the scene have to stand in this order.
constexpr int CoinEntry = 0;
constexpr int PowerEntry = 1;
// In an argument's tab, entry 0 stands for a given number and this one for any value.
constexpr int AnyValueEntry = 1;
constexpr std::string_view NoSnippetName = "- None -";

/// Reads the editor's file again, and says how that went.
void LoadFile(StageMaker& maker, const StageMakerState& state)
{
    // Nothing can be read when the editor was opened without a file.
    if (state._file.empty())
        return ToastEditorText("editorNoFile");
    try {
        maker.Load();
        // Reached when Load did not throw. On a ContentError the model still has its former
        // content, so the message is all that is needed.
        ToastEditorText("editorLoaded", state._file.filename().string());
    } catch (const Engine::ContentError& error) {
        ToastEditorText("editorNotLoaded", error.what());
    }
}

} // namespace

void ToastEditorText(std::string_view key, std::string_view argument)
{
    ToasterMessage::PopMessage(Engine::Format(Localization::Get(key), argument), nullptr,
                               std::string(RefusalSound));
}

void UIStageMaker::Describe(Engine::TypeBuilder<UIStageMaker>& type)
{
    type.Field("_itemTab", &UIStageMaker::_itemTab);
    type.Field("_eventSlot", &UIStageMaker::_eventSlot);
    type.Field("_holderEventChenck", &UIStageMaker::_holderEventChenck);
    type.Field("_currentEventSelect", &UIStageMaker::_currentEventSelect);
    type.Method("OnButtonStraight", &UIStageMaker::OnButtonStraight);
    type.Method("OnButtonSwitch", &UIStageMaker::OnButtonSwitch);
    type.Method("OnButtonLeft", &UIStageMaker::OnButtonLeft);
    type.Method("OnButtonRight", &UIStageMaker::OnButtonRight);
    type.Method("OnButtonRemove", &UIStageMaker::OnButtonRemove);
    type.Method("OnButtonNext", &UIStageMaker::OnButtonNext);
    type.Method("OnButtonPrev", &UIStageMaker::OnButtonPrev);
    type.Method("OnToggleItemCoin", &UIStageMaker::OnToggleItemCoin);
    type.Method("OnToggleItemPower", &UIStageMaker::OnToggleItemPower);
    type.Method("OnButtonEventSelect", &UIStageMaker::OnButtonEventSelect);
    type.Method("OnButtonSave", &UIStageMaker::OnButtonSave);
    type.Method("OnButtonLoad", &UIStageMaker::OnButtonLoad);
}

void UIStageMaker::OnEnabled()
{
    // Without a model the method stops before subscribing, and _maker is not set either.
    _state = StageMakerState::Instance();
    if (!_state)
        return;
    using enum HolderEventType;
    // The order matters: entry i belongs to check mark i in _holderEventChenck, and a kind's
    // position is also its entry in _currentEventSelect. Changing the order here means rearranging
    // the scene too.
    _holderEventTypeList = {WallCrack, MoveHor, ElecShock, Crusher, Crack, RockFall, TimeStamp};
    _maker = StageMaker::Instance();
    _state->_currentEditIndex.Add(this, &UIStageMaker::OnCurrentEditIndex);
}

void UIStageMaker::OnDisabled()
{
    if (_state)
        _state->_currentEditIndex.RemoveAllOf(this);
}

void UIStageMaker::OnCurrentEditIndex(int index)
{
    if (!_state->IsWithin(index))
        return;
    const HolderProperty& hold = _state->_list[index]._prop;
    const FieldItemType item = hold._itemType;
    // An item that is neither coin nor power, or none at all, selects -1, so no entry is lit.
    _itemTab->Select(item == FieldItemType::Coin    ? CoinEntry
                     : item == FieldItemType::Power ? PowerEntry
                                                    : -1);
    // Stops at the shorter of the two lists, so a scene with fewer marks than kinds still works.
    for (size_t i = 0; i < _holderEventChenck.size() && i < _holderEventTypeList.size(); ++i)
        if (_holderEventChenck[i])
            _holderEventChenck[i]->SetActive(hold.IndexOf(_holderEventTypeList[i]) >= 0);
}

void UIStageMaker::AddAbove(bool isSwitch)
{
    Audio::PlayOneShot(AddSound);
    // The insertion comes before the choice, because listeners look the new index up in the list.
    // With hold 4 chosen, the new one becomes 5 and the former 5 becomes 6. With nothing chosen,
    // -1 + 1 inserts at the bottom.
    _maker->InsertHolder(Current() + 1, isSwitch);
    _state->_currentEditIndex.SetValue(Current() + 1);
}

void UIStageMaker::OnButtonStraight()
{
    AddAbove(false);
}

void UIStageMaker::OnButtonSwitch()
{
    AddAbove(true);
}

void UIStageMaker::OnButtonLeft()
{
    // Adds whichever step puts the left hand on the new hold. From a left hand that is a switch,
    // one column to the left; from a right hand it is a straight step in the same column. The
    // first hold is excluded.
    if (Current() > 0)
        AddAbove(!_state->GetHandSideOf(Current()));
}

void UIStageMaker::OnButtonRight()
{
    // The mirror image: a right hand switches one column to the right, and a left hand steps
    // straight up to the right hand.
    if (Current() > 0)
        AddAbove(_state->GetHandSideOf(Current()));
}

void UIStageMaker::OnButtonRemove()
{
    const int current = Current();
    // The first hold stays, as the rest of the wall is built up from it.
    if (current <= 0 || !_state->IsWithin(current))
        return;
    Audio::PlayOneShot(RemoveSound);
    _maker->RemoveHolder(current);
    // Chosen after the removal, so that the index is looked up in the shortened list; the hold
    // below the removed one takes over.
    _state->_currentEditIndex.SetValue(std::max(-1, current - 1));
}

void UIStageMaker::OnButtonNext()
{
    // The signed size keeps an empty list right: 0 - 1 is -1, which is not above Current(), so
    // nothing happens. With an unsigned size it would wrap to a huge number.
    if (Current() >= std::ssize(_state->_list) - 1)
        return;
    _state->_currentEditIndex.SetValue(Current() + 1);
    CamAlignToHolder(Current());
}

void UIStageMaker::OnButtonPrev()
{
    if (Current() <= 0)
        return;
    _state->_currentEditIndex.SetValue(Current() - 1);
    CamAlignToHolder(Current());
}

void UIStageMaker::OnToggleItem(FieldItemType item)
{
    if (!_state->IsWithin(Current()))
        return;
    FieldItemType& carried = _state->_list[Current()]._prop._itemType;
    // Pressing the carried item takes it off; another item replaces it, as a hold has room for
    // one.
    carried = carried == item ? FieldItemType::None : item;
    // The index is the same but the hold behind it is not, so the listeners are called without a
    // new value.
    _state->_currentEditIndex.Raise();
    _state->SaveToState();
}

void UIStageMaker::OnButtonEventSelect(const std::string& eventName)
{
    const std::optional<HolderEventType> kind = HolderEventTypeNamed(eventName);
    if (!kind)
        return;
    // Must come before any toggle, since OnToggleEvent acts on the slot's current kind.
    _eventSlot->ChangeType(*kind);
    const auto position = std::ranges::find(_holderEventTypeList, *kind);
    _currentEventSelect->Select(static_cast<int>(position - _holderEventTypeList.begin()));
    // A second press on the same kind toggles it. On a hold without a crusher, the first press
    // adds one and the next removes it. The remembered kind outlasts a change of hold, so there
    // the first press toggles at once.
    if (*kind == _selectedEvent) {
        _eventSlot->OnToggleEvent();
        return;
    }
    // A newly picked kind is added if the hold lacks it. If the hold has it already, it is just
    // shown, so looking at an event does not remove it.
    if (_state->IsWithin(Current()) && _state->_list[Current()]._prop.IndexOf(*kind) < 0)
        _eventSlot->OnToggleEvent();
    _selectedEvent = *kind;
}

void UIStageMaker::OnButtonSave()
{
    if (_state->_file.empty())
        return ToastEditorText("editorNoFile");
    // The success message follows Save directly, so a StorageError skips it and its own text is
    // shown instead.
    try {
        _maker->Save();
        ToastEditorText("editorSaved", _state->_file.filename().string());
    } catch (const Engine::StorageError& error) {
        ToastEditorText("editorNotSaved", error.what());
    }
}

void UIStageMaker::OnButtonLoad()
{
    LoadFile(*_maker, *_state);
}

void UIHolderEventSlot::Describe(Engine::TypeBuilder<UIHolderEventSlot>& type)
{
    type.Field("_type", &UIHolderEventSlot::_type);
    type.Field("_tName", &UIHolderEventSlot::_tName);
    type.Field("_inputTab", &UIHolderEventSlot::_inputTab);
    type.Field("_checkMark", &UIHolderEventSlot::_checkMark);
    type.Field("_inputField", &UIHolderEventSlot::_inputField);
    type.Field("_argAnchor", &UIHolderEventSlot::_argAnchor);
    type.Method("OnInputEditEnd_0", &UIHolderEventSlot::OnInputEditEnd_0);
    type.Method("OnInputEditEnd_1", &UIHolderEventSlot::OnInputEditEnd_1);
    type.Method("OnButtonLeft", &UIHolderEventSlot::OnButtonLeft);
    type.Method("OnButtonRight", &UIHolderEventSlot::OnButtonRight);
    type.Method("OnButtonDefaultArg", &UIHolderEventSlot::OnButtonDefaultArg);
    type.Method("OnToggleEvent", &UIHolderEventSlot::OnToggleEvent);
}

void UIHolderEventSlot::OnEnabled()
{
    _state = StageMakerState::Instance();
    if (!_state)
        return;
    // Fills the slot from the present choice before listening for later ones.
    ChangeType(_type);
    _state->_currentEditIndex.Add(this, &UIHolderEventSlot::OnCurrentEditIndex);
}

void UIHolderEventSlot::OnDisabled()
{
    if (_state)
        _state->_currentEditIndex.RemoveAllOf(this);
}

void UIHolderEventSlot::ChangeType(HolderEventType type)
{
    _type = type;
    const auto found = HolderEventItem::_of.find(type);
    // A kind without an item entry leaves the name empty and _holderItem null; toggling, stepping
    // and the default button then do nothing.
    _holderItem = found == HolderEventItem::_of.end() ? nullptr : found->second.Get();
    _tName->SetText(_holderItem ? _holderItem->_eventName : "");
    // The chosen hold is the same, but its mark and arguments have to be read again for the new
    // kind.
    OnCurrentEditIndex(_state->_currentEditIndex.Value());
}

void UIHolderEventSlot::OnCurrentEditIndex(int index)
{
    // An index outside the list leaves the slot on the hold it last showed.
    if (!_state->IsWithin(index))
        return;
    _currentIndex = index;
    if (_type != HolderEventType::None)
        UpdateEventType(_state->_list[index]._prop);
}

void UIHolderEventSlot::UpdateEventType(const HolderProperty& p)
{
    // Negative when the hold has no event of this kind. The argument area is then hidden and the
    // fields emptied, so that no number from another hold remains for the step buttons to read.
    const int k = p.IndexOf(_type);
    _checkMark->SetActive(k >= 0);
    _argAnchor->SetActive(k >= 0);
    if (k < 0) {
        for (const Engine::Handle<Engine::TextField>& field : _inputField)
            field->SetText("");
        return;
    }
    const HolderEvent& event = p._event[k];
    const float arguments[] = {event._arg1, event._arg2};
    for (size_t i = 0; i < _inputField.size() && i < std::size(arguments); ++i) {
        _inputField[i]->SetText(Engine::ToText(arguments[i]));
        // The exact comparison is meant: AnyValue is a marker stored as it is, not a computed
        // number.
        if (i < _inputTab.size())
            _inputTab[i]->Select(arguments[i] == HolderEvent::AnyValue ? AnyValueEntry : 0);
    }
}

// The index is checked again on each use, since the list may have become shorter since it was
// stored. The pointer goes into the list's own storage, so it must not be kept across an insertion
// or a removal.
HolderProperty* UIHolderEventSlot::ChosenHold()
{
    return _state->IsWithin(_currentIndex) ? &_state->_list[_currentIndex]._prop : nullptr;
}

void UIHolderEventSlot::SetArg(int argIndex, float f)
{
    HolderProperty* hold = ChosenHold();
    if (!hold)
        return;
    // Index 0 is the first argument and any other index the second. A hold without this event
    // keeps its data as it is.
    if (const int k = hold->IndexOf(_type); k >= 0)
        (argIndex == 0 ? hold->_event[k]._arg1 : hold->_event[k]._arg2) = f;
    _state->_currentEditIndex.SetValue(_currentIndex);
    _state->SaveToState();
}

void UIHolderEventSlot::OnInputEditEnd(int argNum)
{
    // Emptying a field is not an error: the argument keeps its value and no message appears. Other
    // text that is no number is reported and changes nothing in the hold.
    if (const std::optional<float> value = Engine::ParseFloat(_inputField.at(argNum)->Text()))
        SetArg(argNum, *value);
    else if (!_inputField.at(argNum)->Text().empty())
        ToastEditorText("editorNotANumber", _inputField.at(argNum)->Text());
}

void UIHolderEventSlot::StepArg(int argNum, float direction)
{
    // Starts from the text in the field, so a number typed but not yet submitted counts. With 1.5
    // in the field, a step of 0.5 and direction -1, both the field and the hold get 1.
    const std::optional<float> value = Engine::ParseFloat(_inputField.at(argNum)->Text());
    if (!value || !_holderItem)
        return;
    const float stepped = *value + direction * _holderItem->_arg.at(argNum)._step;
    _inputField.at(argNum)->SetText(Engine::ToText(stepped));
    SetArg(argNum, stepped);
}

void UIHolderEventSlot::OnButtonDefaultArg(int argNum)
{
    const HolderProperty* hold = ChosenHold();
    if (!hold || !_holderItem || hold->IndexOf(_type) < 0)
        return;
    const HolderEvent& event = hold->_event[hold->IndexOf(_type)];
    const HolderEventItem::Arg& values = _holderItem->_arg.at(argNum);
    const float current = argNum == 0 ? event._arg1 : event._arg2;
    // Swaps between two preset values, and any other value goes to the default first. With default
    // 2 and second 5, a current 3 becomes 2, then 5, then 2 again.
    SetArg(argNum, current == values._default ? values._second : values._default);
}

void UIHolderEventSlot::OnToggleEvent()
{
    HolderProperty* hold = ChosenHold();
    if (!hold || !_holderItem)
        return;
    // The event is added with its default arguments. Removing it discards the ones that were set,
    // so toggling twice does not bring them back.
    if (hold->IndexOf(_type) < 0)
        hold->AddEvent(_holderItem->GetDefaultEvent());
    else
        hold->RemoveEvent(_type);
    _state->_currentEditIndex.SetValue(_currentIndex);
    _state->SaveToState();
}

void UIStageMakerSnippet::Describe(Engine::TypeBuilder<UIStageMakerSnippet>& type)
{
    type.Field("_tName", &UIStageMakerSnippet::_tName);
    type.Method("OnButtonSaveSnippetState", &UIStageMakerSnippet::OnButtonSaveSnippetState);
    type.Method("OnButtonOpenSnippetState", &UIStageMakerSnippet::OnButtonOpenSnippetState);
}

void UIStageMakerSnippet::OnEnabled()
{
    // Shows the snippet that is already there; later ones are announced by the event.
    UpdateTitle();
    HolderEventSnippet::OnLoadSnippet.Add(this, &UIStageMakerSnippet::UpdateTitle);
}

void UIStageMakerSnippet::OnDisabled()
{
    HolderEventSnippet::OnLoadSnippet.RemoveAllOf(this);
}

void UIStageMakerSnippet::UpdateTitle()
{
    const StageMakerState* state = StageMakerState::Instance();
    // Works without a model too, and shows the placeholder name then.
    const HolderEventSnippet* snippet = state ? state->_snippet.Get() : nullptr;
    _tName->SetText(snippet ? snippet->Name() : std::string(NoSnippetName));
}

void UIStageMakerSnippet::OnButtonOpenSnippetState()
{
    StageMakerState* state = StageMakerState::Instance();
    StageMaker* maker = StageMaker::Instance();
    if (!state || !maker)
        return;
    LoadFile(*maker, *state);
    // Also runs after a failed load, when the title goes on naming the snippet that the model
    // still holds.
    UpdateTitle();
}

void UIStageMakerSnippet::OnButtonSaveSnippetState()
{
    StageMakerState* state = StageMakerState::Instance();
    if (!state)
        return;
    // Puts the list into the model's or the snippet's text in memory; the file is not written
    // here.
    state->SaveToState();
    HolderEventSnippet* snippet = state->_snippet;
    if (!snippet)
        return;
    const HolderEventSnippet* namesake = HolderEventSnippet::Find(snippet->id);
    // Settles a clash of ids, as with a snippet named "b" that still has the id "a" of another
    // one. Find("a") gives that other snippet and Find("b") gives none, so this one takes its id
    // from its name and is entered under it. If the name is taken as well, the id stays.
    if (namesake && namesake != snippet && !HolderEventSnippet::Find(snippet->Name())) {
        snippet->ObjectNameToID();
        snippet->Assign();
    }
}

// A new editor type with a Describe of its own belongs in one of these lists, the plain list entry
// HolderEditorProp included.
void RegisterEditor()
{
    Engine::Register<HolderEditorProp, StageMakerState, StageMaker, HolderMakerComp>();
    Engine::Register<MakerBgLoader, TouchSlideScreen, StageMakerHolderTouch, UIHeightMeter>();
    Engine::Register<UIStageMaker, UIHolderEventSlot, UIStageMakerSnippet>();
    Engine::Register<UIStageMakerEventDlg, UIStageMakerItemDlg, UIStageMakerHolderDlg>();
}

} // namespace OrbPackage::Climbing
