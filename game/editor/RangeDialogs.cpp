/*
 * Applies an event, an item or a plain redraw to a range of holds in the stage editor's list. A
 * button press first turns the text fields into a Walk, and a refused field shows a toast and ends
 * the press before any hold has changed. The press then steps through the list in the shared
 * StageMakerState, edits the holds it lands on and has the StageMaker redraw them. Presses that
 * edit holds save the state once, at their end. OnEnabled has to run before a press, because it
 * fetches that state.
 */
#include "game/editor/RangeDialogs.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeOf.h"
#include "game/editor/StageMaker.h"
#include "game/editor/UIStageMaker.h"

namespace OrbPackage::Climbing {

namespace {

constexpr int ShortestInterval = 1;

void Redraw(int index)
{
    if (StageMaker* maker = StageMaker::Instance())
        maker->UpdateHolder(index);
}

/// From the shortest to the longest step, both included.
int DrawStep(int shortest, int longest)
{
    // Range leaves out its upper bound, so one is added: steps 2 to 4 are drawn from Range(2, 5)
    // and give 2, 3 or 4.
    return Engine::Random::Shared().Range(shortest, longest + 1);
}

/// From the shortest step up to the longest one, which it never reaches unless both are equal.
int DrawStepBefore(int shortest, int longest)
{
    // Steps 2 and 4 give 2 or 3. Equal steps are returned as they are, because Range(3, 3) would
    // have no number to draw from.
    return shortest == longest ? shortest : Engine::Random::Shared().Range(shortest, longest);
}

} // namespace

// Registers the shared fields under the concrete dialog T, so each Describe below calls it. The
// body can stay in this file because its callers are here too.
template <class T>
void RangeDialog::DescribeRanges(Engine::TypeBuilder<T>& type)
{
    type.Field("_startRangeS", &T::_startRangeS);
    type.Field("_startRangeE", &T::_startRangeE);
    type.Field("_intervalRangeS", &T::_intervalRangeS);
    type.Field("_intervalRangeE", &T::_intervalRangeE);
    type.Field("_removeRangeS", &T::_removeRangeS);
    type.Field("_removeRangeE", &T::_removeRangeE);
    type.Method("OnISTEdit", &T::OnISTEdit);
}

void RangeDialog::OnISTEdit()
{
    _intervalRangeE->SetText(_intervalRangeS->Text());
}

std::optional<int> RangeDialog::ReadWhole(const Engine::TextField& field)
{
    const std::optional<int> number = Engine::ParseInt(field.Text());
    if (!number)
        ToastEditorText("editorNotAWholeNumber", field.Text());
    return number;
}

std::optional<float> RangeDialog::ReadNumber(const Engine::TextField& field)
{
    const std::optional<float> number = Engine::ParseFloat(field.Text());
    if (!number)
        ToastEditorText("editorNotANumber", field.Text());
    return number;
}

std::optional<RangeDialog::Walk> RangeDialog::ReadRange(const Engine::TextField& start,
                                                        const Engine::TextField& end)
{
    const std::optional<int> first = ReadWhole(start);
    const std::optional<int> last = first ? ReadWhole(end) : std::nullopt;
    if (!last)
        return std::nullopt;
    if (*first < 0) {
        ToastEditorText("editorBelowZero");
        return std::nullopt;
    }
    // Equal ends pass and make an empty walk, since the end is not visited: 3 to 6 covers holds 3,
    // 4 and 5, and 3 to 3 covers none.
    if (*last < *first) {
        ToastEditorText("editorEndBeforeStart");
        return std::nullopt;
    }
    return Walk{.start = *first, .end = *last};
}

std::optional<RangeDialog::Walk> RangeDialog::ReadWalk() const
{
    std::optional<Walk> walk = ReadRange(*_startRangeS, *_startRangeE);
    const std::optional<int> shortest = walk ? ReadWhole(*_intervalRangeS) : std::nullopt;
    const std::optional<int> longest = shortest ? ReadWhole(*_intervalRangeE) : std::nullopt;
    // The reads are chained, so a longest step in hand proves that the range and the shortest step
    // were accepted too, and walk can be dereferenced below.
    if (!longest)
        return std::nullopt;
    if (*shortest < ShortestInterval) {
        ToastEditorText("editorIntervalBelowOne");
        return std::nullopt;
    }
    if (*longest < *shortest) {
        ToastEditorText("editorEndBeforeStart");
        return std::nullopt;
    }
    walk->shortestStep = *shortest;
    walk->longestStep = *longest;
    return walk;
}

std::optional<RangeDialog::Walk> RangeDialog::ReadRemoval() const
{
    return ReadRange(*_removeRangeS, *_removeRangeE);
}

void UIStageMakerEventDlg::Describe(Engine::TypeBuilder<UIStageMakerEventDlg>& type)
{
    DescribeRanges(type);
    type.Field("_eventType", &UIStageMakerEventDlg::_eventType);
    type.Field("_aToggle", &UIStageMakerEventDlg::_aToggle);
    type.Field("_arg1RangeS", &UIStageMakerEventDlg::_arg1RangeS);
    type.Field("_arg1RangeE", &UIStageMakerEventDlg::_arg1RangeE);
    type.Field("_arg2RangeS", &UIStageMakerEventDlg::_arg2RangeS);
    type.Field("_arg2RangeE", &UIStageMakerEventDlg::_arg2RangeE);
    type.Field("_argName", &UIStageMakerEventDlg::_argName);
    type.Method("OnToggleEvent", &UIStageMakerEventDlg::OnToggleEvent);
    type.Method("OnButtonEventArragne", &UIStageMakerEventDlg::OnButtonEventArragne);
    type.Method("OnButtonEventRemove", &UIStageMakerEventDlg::OnButtonEventRemove);
}

void UIStageMakerEventDlg::OnEnabled()
{
    RangeDialog::OnEnabled();
    const std::vector<Engine::Enumerator>& kinds = Engine::TypeOf<HolderEventType>().enumerators;
    const auto position =
        std::ranges::find(kinds, static_cast<int>(_eventType), &Engine::Enumerator::value);
    // The first enumerator has no toggle, so a kind at position 3 of the enumerators belongs to
    // child 2. A result of -1 selects nothing.
    const int toggle = static_cast<int>(position - kinds.begin()) - 1;
    if (toggle >= 0 && toggle < _aToggle->ChildCount())
        if (Engine::Toggle* chosen = _aToggle->Child(toggle)->Get<Engine::Toggle>())
            chosen->SetOn(true);
    UpdateUI();
}

// Fills the fields with the defaults of the chosen kind, dropping what was typed for the previous
// one. A kind without an entry leaves them alone. An entry needs at least two arguments, since
// at() throws otherwise.
void UIStageMakerEventDlg::UpdateUI()
{
    const auto found = HolderEventItem::_of.find(_eventType);
    if (found == HolderEventItem::_of.end() || !found->second)
        return;
    const HolderEventItem& kind = *found->second;
    for (size_t j = 0; j < _argName.size() && j < kind._arg.size(); ++j)
        _argName[j]->SetText(kind._arg[j]._name);
    _arg1RangeS->SetText(Engine::ToText(kind._arg.at(0)._default));
    // An increment of 0 gives each placement the same arguments until the user types another.
    _arg1RangeE->SetText("0");
    _arg2RangeS->SetText(Engine::ToText(kind._arg.at(1)._default));
    _arg2RangeE->SetText("0");
}

void UIStageMakerEventDlg::OnToggleEvent(const std::string& eventName)
{
    if (const std::optional<HolderEventType> kind = HolderEventTypeNamed(eventName)) {
        _eventType = *kind;
        UpdateUI();
    }
}

void UIStageMakerEventDlg::OnButtonEventArragne()
{
    const std::optional<Walk> walk = ReadWalk();
    std::optional<float> first = walk ? ReadNumber(*_arg1RangeS) : std::nullopt;
    const std::optional<float> firstGrowth = first ? ReadNumber(*_arg1RangeE) : std::nullopt;
    std::optional<float> second = firstGrowth ? ReadNumber(*_arg2RangeS) : std::nullopt;
    const std::optional<float> secondGrowth = second ? ReadNumber(*_arg2RangeE) : std::nullopt;
    if (!secondGrowth)
        return;

    // The top hold is left out by lowering the end: with 10 holds and a range of 2 to 20 the end
    // is 9, so a fixed step of 3 visits 2, 5 and 8. A first argument starting at 1 and growing by
    // 0.5 is then 1, 1.5 and 2, whatever the distance between the holds.
    const int end = std::min(HolderCount() - 1, walk->end);
    for (int i = walk->start; i < end; i += DrawStep(walk->shortestStep, walk->longestStep)) {
        _state->_list[i]._prop.AddEvent({_eventType, *first, *second});
        Redraw(i);
        *first += *firstGrowth;
        *second += *secondGrowth;
    }
    _state->SaveToState();
}

void UIStageMakerEventDlg::OnButtonEventRemove()
{
    const std::optional<Walk> removal = ReadRemoval();
    if (!removal)
        return;
    // Removal ignores the interval and visits each hold of its range, but redraws only those that
    // carried the chosen kind.
    for (int i = removal->start; i < std::min(HolderCount() - 1, removal->end); ++i)
        if (_state->_list[i]._prop.RemoveEvent(_eventType))
            Redraw(i);
    _state->SaveToState();
}

void UIStageMakerItemDlg::Describe(Engine::TypeBuilder<UIStageMakerItemDlg>& type)
{
    DescribeRanges(type);
    type.Field("_coin", &UIStageMakerItemDlg::_coin);
    type.Field("_power", &UIStageMakerItemDlg::_power);
    type.Method("OnToggleItem", &UIStageMakerItemDlg::OnToggleItem);
    type.Method("OnButtonItemArragne", &UIStageMakerItemDlg::OnButtonItemArragne);
    type.Method("OnButtonItemRemove", &UIStageMakerItemDlg::OnButtonItemRemove);
}

void UIStageMakerItemDlg::OnEnabled()
{
    RangeDialog::OnEnabled();
    if (_itemIndex == 1)
        _power->SetOn(true);
    else if (_itemIndex == 0)
        _coin->SetOn(true);
}

// An index other than 0 or 1 gives None, and arranging None takes the item off the holds it lands
// on.
FieldItemType UIStageMakerItemDlg::SelectedItem() const
{
    switch (_itemIndex) {
    case 0:
        return FieldItemType::Coin;
    case 1:
        return FieldItemType::Power;
    default:
        return FieldItemType::None;
    }
}

void UIStageMakerItemDlg::OnButtonItemArragne()
{
    const std::optional<Walk> walk = ReadWalk();
    if (!walk)
        return;
    // The bound is the full count, so the top hold can be reached. With 5 holds, a range of 0 to
    // 10 and an interval of 2 to 3, the step is 2 each time and holds 0, 2 and 4 get the item.
    for (int i = walk->start; i < std::min(walk->end, HolderCount());
         i += DrawStepBefore(walk->shortestStep, walk->longestStep)) {
        _state->_list[i]._prop._itemType = SelectedItem();
        Redraw(i);
    }
    _state->SaveToState();
}

void UIStageMakerItemDlg::OnButtonItemRemove()
{
    const std::optional<Walk> removal = ReadRemoval();
    if (!removal)
        return;
    for (int i = removal->start; i < std::min(HolderCount() - 1, removal->end); ++i) {
        FieldItemType& item = _state->_list[i]._prop._itemType;
        if (item == SelectedItem()) {
            item = FieldItemType::None;
            Redraw(i);
        }
    }
    _state->SaveToState();
}

void UIStageMakerHolderDlg::Describe(Engine::TypeBuilder<UIStageMakerHolderDlg>& type)
{
    DescribeRanges(type);
    type.Method("OnToggleItem", &UIStageMakerHolderDlg::OnToggleItem);
    type.Method("OnButtonHolderTypeArragne", &UIStageMakerHolderDlg::OnButtonHolderTypeArragne);
    type.Method("OnButtonHolderTypeRemove", &UIStageMakerHolderDlg::OnButtonHolderTypeRemove);
}

// Changes nothing in the list, so there is nothing to save. The interval still picks which holds
// are redrawn.
void UIStageMakerHolderDlg::OnButtonHolderTypeArragne()
{
    const std::optional<Walk> walk = ReadWalk();
    if (!walk)
        return;
    for (int i = walk->start; i < std::min(HolderCount(), walk->end);
         i += DrawStepBefore(walk->shortestStep, walk->longestStep))
        Redraw(i);
}

void UIStageMakerHolderDlg::OnButtonHolderTypeRemove()
{
    const std::optional<Walk> removal = ReadRemoval();
    if (!removal)
        return;
    for (int i = removal->start; i < std::min(HolderCount() - 1, removal->end); ++i)
        Redraw(i);
}

} // namespace OrbPackage::Climbing
