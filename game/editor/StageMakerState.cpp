/*
 * Holds the list that the stage editor works on and turns it to and from text. A list comes in as
 * stage text or as a snippet's steps, and the setters make entries that have no view yet, so
 * whoever shows the wall must link them afterwards. Columns and hands follow from the step kinds,
 * so a change low in the list has to be carried upwards with ReAlignFrom. SaveToState goes the
 * other way, joining the entries into text and compressing it for the stage or for the snippet, in
 * memory.
 */
#include "game/editor/StageMakerState.h"

#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeOf.h"
#include "framework/services/save/FileManager.h"

namespace OrbPackage::Climbing {

namespace {

/// So that the height meter, which divides by it, always has a wall.
constexpr float LowestMaxHeight = StageMakerState::MetresPerHold;

template <class ToText>
std::string JoinHolds(const std::vector<HolderEditorProp>& list, ToText toText,
                      std::string_view separator)
{
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const HolderEditorProp& entry : list)
        texts.push_back(toText(entry._prop));
    return Engine::Text::Join(texts, separator);
}

} // namespace

// The lookup goes through the enumerators registered for the type, so the accepted spellings are
// exactly those names.
std::optional<HolderEventType> HolderEventTypeNamed(std::string_view name)
{
    const Engine::Enumerator* kind = Engine::TypeOf<HolderEventType>().FindEnumerator(name);
    return kind ? std::optional(static_cast<HolderEventType>(kind->value)) : std::nullopt;
}

void HolderEditorProp::Describe(Engine::TypeBuilder<HolderEditorProp>& type)
{
    type.State("_fromPrevToHereDir", &HolderEditorProp::_fromPrevToHereDir);
    type.State("_prop", &HolderEditorProp::_prop);
}

// An entry can be without a view, for example right after the list was replaced; then there is
// nothing to redraw.
void HolderEditorProp::UpdateHolderInfo() const
{
    if (_target)
        _target->UpdateHolderInfo(_prop);
}

void StageMakerState::Describe(Engine::TypeBuilder<StageMakerState>& type)
{
    type.Field("_editMode", &StageMakerState::_editMode);
    type.Field("_maxHeight", &StageMakerState::_maxHeight);
    type.Field("_holderDist", &StageMakerState::_holderDist);
    type.Field("_currentEditIndex", &StageMakerState::_currentEditIndex);
    type.Field("_zippedStage", &StageMakerState::_zippedStage);
    type.State("_output", &StageMakerState::_output);
    type.State("_zippedOutput", &StageMakerState::_zippedOutput);
    type.State("_list", &StageMakerState::_list);
    type.Field("_snippet", &StageMakerState::_snippet);
}

bool StageMakerState::GetHandSideOf(int index) const
{
    if (!IsWithin(index))
        return false;
    bool hand = false;
    // Starts as the left hand below the wall and flips at each straight step up to and including
    // this one. Steps straight, straight, switch, straight give right, left, left, right. The walk
    // starts at the bottom because hands are not stored.
    for (int i = 0; i <= index; ++i)
        hand ^= !_list[i]._fromPrevToHereDir;
    return hand;
}

void StageMakerState::ReAlignFrom(int fromIndex)
{
    if (fromIndex <= 0 || fromIndex >= std::ssize(_list))
        return;
    // One running hand does for the whole pass, since a switch keeps the hand of the hold below
    // and a straight step flips it afterwards. With the right hand in column 0 below, the steps
    // switch, straight, switch give columns 1, 1, 0. Hold 0 has nothing below it and is never
    // moved.
    bool hand = GetHandSideOf(fromIndex - 1);
    for (int i = fromIndex; i < std::ssize(_list); ++i) {
        HolderEditorProp& entry = _list[i];
        const int below = _list[i - 1]._prop._xIndex;
        entry._prop._xIndex = entry._fromPrevToHereDir ? below + (hand ? 1 : -1) : below;
        hand ^= !entry._fromPrevToHereDir;
    }
}

void StageMakerState::BuildHolderListFromZippedStage()
{
    SetHolds(HolderProperty::GetHolderListFromFormattedString(_zippedStage));
}

void StageMakerState::BuildHolderListFromSnippet()
{
    SetSnippetSteps(_snippet ? _snippet->ParseToHolderProperty() : std::vector<HolderProperty>{});
}

void StageMakerState::SetHolds(const std::vector<HolderProperty>& holds)
{
    _list.clear();
    int previousColumn = 0;
    for (const HolderProperty& hold : holds) {
        // The step kind is read back from the columns: 0, 0, 1, 1 becomes straight, straight,
        // switch, straight. The first hold is compared with column 0.
        _list.push_back({._fromPrevToHereDir = hold._xIndex != previousColumn, ._prop = hold});
        previousColumn = hold._xIndex;
    }
    GrowMaxHeightToList();
}

void StageMakerState::SetSnippetSteps(const std::vector<HolderProperty>& steps)
{
    _list.clear();
    // Takes over the events alone; a step's item and column are dropped.
    for (const HolderProperty& step : steps)
        _list.push_back({._prop = {._event = step._event}});
    GrowMaxHeightToList();
}

std::vector<HolderProperty> StageMakerState::Holds() const
{
    std::vector<HolderProperty> holds;
    holds.reserve(_list.size());
    for (const HolderEditorProp& entry : _list)
        holds.push_back(entry._prop);
    return holds;
}

void StageMakerState::SaveToState()
{
    if (_editMode == Stage)
        ListToOutput();
    else if (_editMode == Snippet)
        ListToSnippetOutput();
}

void StageMakerState::ListToOutput()
{
    // The starting text in _zippedStage is left as it was.
    _output = ListToString();
    _zippedOutput = StringCompressor::CompressString(_output);
}

void StageMakerState::ListToSnippetOutput()
{
    if (_snippet)
        _snippet->_eventsZipped = StringCompressor::CompressString(ListToOnlyEventString());
}

std::string StageMakerState::ListToString() const
{
    return JoinHolds(
        _list, [](const HolderProperty& hold) { return hold.ToFormattedString(); }, "/");
}

std::string StageMakerState::ListToOnlyEventString() const
{
    return JoinHolds(
        _list,
        [](const HolderProperty& step) {
            // Events of a step are parted by spaces and steps by commas. A step without events
            // still adds an empty text, so that later steps keep their place.
            std::vector<std::string> events;
            events.reserve(step._event.size());
            for (const HolderEvent& event : step._event)
                events.push_back(event.ToFormattedString());
            return Engine::Text::Join(events, " ");
        },
        ",");
}

void StageMakerState::GrowMaxHeightToList()
{
    // Grows but never shrinks: 30 holds ask for 15 metres, and an asset that says 20 keeps its 20.
    _maxHeight =
        std::max({_maxHeight, static_cast<float>(_list.size()) * MetresPerHold, LowestMaxHeight});
}

} // namespace OrbPackage::Climbing
