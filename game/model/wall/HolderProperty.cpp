/*
 * Converts steps between `HolderProperty` values and two text forms, and looks up or edits the
 * events of one step. Reading goes from decompression through `ReadSteps`, which splits the text,
 * to a reader for each step; a bad number or shape ends in `Refuse`, whose exception abandons the
 * whole list. Writing runs the other way through `Join`, then compresses. Stage readers merge
 * events of one kind through `AddEvent`, while the exact reader and the snippet reader keep events
 * as written, so a step may hold two of a kind.
 */
#include "game/model/wall/HolderProperty.h"

#include "engine/base/Codec.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/save/FileManager.h"

#include <algorithm>

#include <fmt/format.h>

namespace OrbPackage::Climbing {

namespace {

constexpr size_t FieldsOfAHold = 4;
constexpr std::string_view TouchAndRetireField = "1";
constexpr size_t TokensOfAnEvent = 3;

[[noreturn]] void Refuse(std::string_view step, std::string_view why)
{
    throw Engine::DataError(fmt::format("the step \"{}\" {}", step, why));
}

template <class Number>
Number Expect(std::optional<Number> number, std::string_view step)
{
    if (!number)
        Refuse(step, "has a malformed number");
    return *number;
}

// The caller must make sure that three tokens exist from `first` on. The kind is stored as its
// number, so renumbering `HolderEventType` changes the meaning of saved text.
HolderEvent ReadEvent(const std::vector<std::string>& tokens, size_t first, std::string_view step)
{
    return {static_cast<HolderEventType>(Expect(Engine::ParseInt(tokens[first]), step)),
            Expect(Engine::ParseFloat(tokens[first + 1]), step),
            Expect(Engine::ParseFloat(tokens[first + 2]), step)};
}

/// Keeps several events of one kind, and overlooks an incomplete one at the end.
HolderProperty ReadSnippetStep(std::string_view step)
{
    HolderProperty holder;
    const std::vector<std::string> tokens = Engine::Text::Split(step, " ");
    // Seven tokens give events at 0 and 3, and the seventh is dropped. An empty step gives no
    // events.
    for (size_t i = 0; i + TokensOfAnEvent <= tokens.size(); i += TokensOfAnEvent)
        holder._event.push_back(ReadEvent(tokens, i, step));
    return holder;
}

/// Fields after the fourth are left to the caller.
template <class AddEvent>
HolderProperty ReadHold(std::string_view str, AddEvent addEvent)
{
    const std::vector<std::string> fields = Engine::Text::Split(str, ",");
    if (fields.size() < FieldsOfAHold)
        Refuse(str, "is not \"column,item,arg,{events}\"");

    HolderProperty holder;
    holder._xIndex = Expect(Engine::ParseInt(fields[0]), str);
    holder._itemType = static_cast<FieldItemType>(Expect(Engine::ParseInt(fields[1]), str));
    holder._arg = Expect(Engine::ParseFloat(fields[2]), str);

    const std::string_view braced = fields[3];
    // `size() - 2` below is unsigned and would wrap for a shorter text, and `substr(1)` throws a
    // different exception on an empty one.
    if (braced.size() < 2)
        Refuse(str, "has no braces around its events");
    const auto tokens = Engine::Text::Split(braced.substr(1, braced.size() - 2), " ");
    // An empty token where an event would start ends the list, so `{}` means no events. `{100 2}`
    // starts an event that lacks an argument and is refused.
    for (size_t i = 0; i < tokens.size() && !tokens[i].empty(); i += TokensOfAnEvent) {
        if (i + TokensOfAnEvent > tokens.size())
            Refuse(str, "has an event without both of its arguments");
        std::invoke(addEvent, holder, ReadEvent(tokens, i, str));
    }
    return holder;
}

std::vector<HolderProperty> ReadSteps(std::string_view text, std::string_view separator,
                                      HolderProperty (*read)(std::string_view))
{
    std::vector<HolderProperty> steps;
    for (const std::string& step : Engine::Text::Split(text, separator))
        steps.push_back(read(step));
    return steps;
}

template <class Element, class ToText>
std::string Join(const std::vector<Element>& elements, ToText toText, std::string_view separator)
{
    std::vector<std::string> texts;
    texts.reserve(elements.size());
    for (const Element& element : elements)
        texts.push_back(std::invoke(toText, element));
    return Engine::Text::Join(texts, separator);
}

std::string EventsText(const HolderProperty& holder)
{
    return Join(holder._event, &HolderEvent::ToFormattedString, " ");
}

} // namespace

void HolderProperty::Describe(Engine::TypeBuilder<HolderProperty>& type)
{
    type.Field("_xIndex", &HolderProperty::_xIndex);
    type.Field("_itemType", &HolderProperty::_itemType);
    type.Field("_arg", &HolderProperty::_arg);
    type.Field("_touchAndRetire", &HolderProperty::_touchAndRetire);
    type.Field("_event", &HolderProperty::_event);
}

HolderProperty HolderProperty::FromFormattedString(std::string_view str)
{
    // `AddEvent` merges kinds: `{100 2 100 100 3 50}` leaves one event, with arguments 3 and 50.
    return ReadHold(str, &HolderProperty::AddEvent);
}

HolderProperty HolderProperty::FromFormattedStringExactly(std::string_view str)
{
    HolderProperty holder = ReadHold(
        str, [](HolderProperty& hold, const HolderEvent& event) { hold._event.push_back(event); });
    const std::vector<std::string> fields = Engine::Text::Split(str, ",");
    // Four fields leave the flag off, a fifth field "1" sets it, and anything else is refused,
    // since it could not be written back.
    if (fields.size() > FieldsOfAHold + 1 ||
        (fields.size() == FieldsOfAHold + 1 && fields.back() != TouchAndRetireField))
        Refuse(str, "has a field after its events that is not \"1\"");
    holder._touchAndRetire = fields.size() == FieldsOfAHold + 1;
    return holder;
}

std::vector<HolderProperty> HolderProperty::GetHolderListFromFormattedString(std::string_view str)
{
    const std::string text = str.empty() ? "" : StringCompressor::DecompressString(str);
    // A blank text must stop here, because `ReadHold` refuses a step with fewer than four fields.
    if (text.empty())
        return {};
    return ReadSteps(text, "/", &FromFormattedString);
}

std::string HolderProperty::ToStageText(const std::vector<HolderProperty>& holders)
{
    return StringCompressor::CompressString(Join(holders, &HolderProperty::ToFormattedString, "/"));
}

std::vector<HolderProperty> HolderProperty::FromSnippetText(std::string_view text)
{
    if (text.empty())
        return {};
    return ReadSteps(StringCompressor::DecompressString(text), ",", &ReadSnippetStep);
}

// A step without events becomes an empty entry between commas, so the steps after it keep their
// place.
std::string HolderProperty::ToSnippetText(const std::vector<HolderProperty>& steps)
{
    return StringCompressor::CompressString(Join(steps, &EventsText, ","));
}

std::string HolderProperty::CompressAuthored(std::string_view text)
{
    std::string oneLine(text);
    // Spaces stay, as they separate the tokens of an event. Nothing is parsed here, so a malformed
    // text shows only when it is read.
    std::erase_if(oneLine, [](char letter) { return letter == '\n' || letter == '\r'; });
    return StringCompressor::CompressString(oneLine);
}

int HolderProperty::IndexOf(HolderEventType type) const
{
    const auto found = std::ranges::find(_event, type, &HolderEvent::_type);
    return found == _event.end() ? -1 : static_cast<int>(found - _event.begin());
}

void HolderProperty::AddEvent(const HolderEvent& e)
{
    if (const int index = IndexOf(e._type); index >= 0)
        _event[index] = e;
    else
        _event.push_back(e);
}

// Takes out the first event of the kind and leaves a second one, if the step was read with
// duplicates. Returns whether one was removed.
bool HolderProperty::RemoveEvent(HolderEventType type)
{
    const int index = IndexOf(type);
    if (index < 0)
        return false;
    _event.erase(_event.begin() + index);
    return true;
}

float HolderProperty::GetHolderEventArg1(HolderEventType type) const
{
    const int index = IndexOf(type);
    return index < 0 ? 0 : _event[index]._arg1;
}

std::string HolderProperty::GetEventString() const
{
    return Join(_event, &HolderEvent::ToShortString, ",");
}

std::string HolderProperty::ToFormattedString() const
{
    // The braces around the events are added outside the pattern, where braces mark placeholders.
    return Engine::Format("{0},{1},{2},", _xIndex, static_cast<int>(_itemType), _arg) + "{" +
           EventsText(*this) + "}";
}

std::string HolderProperty::ToFormattedStringExactly() const
{
    const std::string hold = ToFormattedString();
    return _touchAndRetire ? hold + "," + std::string(TouchAndRetireField) : hold;
}

} // namespace OrbPackage::Climbing
