/*
 * Reads and writes stage and snippet files, turning them into lists of hold properties and back. A
 * stage passes through HoldsByLine, which gives each hold its line number, then through parsing
 * and the wall checks in ReadStage. A snippet is parsed as YAML and its placed events are gathered
 * by step. StageText and SnippetText build the whole text in memory and Write puts it on disk, so
 * a value that cannot be expressed fails before the old file is replaced. Nothing is kept between
 * calls.
 */
#include "game/editor/StageFile.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeOf.h"
#include "engine/content/YamlNode.h"
#include "engine/services/Storage.h"
#include "game/editor/StageMakerState.h"
#include "game/model/wall/HolderEventItem.h"

#include <algorithm>
#include <cassert>
#include <cctype>

#include <fmt/format.h>

namespace OrbPackage::Climbing::StageFile {

namespace {

using Engine::ContentError;

constexpr std::string_view HoldSeparator = "/";
constexpr size_t FieldsOfAPlacedEvent = 4;
/// A snippet file lists the steps' events in place of their compressed text.
constexpr std::string_view ZippedEventsField = "_eventsZipped";
constexpr std::string_view EventsSetter = "events";

std::string ReadWhole(const std::filesystem::path& file)
{
    std::optional<Engine::Bytes> bytes = Engine::Storage::Files().Read(file);
    if (!bytes)
        throw ContentError({file.string(), 1}, "there is no such file");
    return std::move(*bytes);
}

// Empty for a value without an enumerator, which ProblemOf takes as the sign of an unknown item.
template <class Enum>
std::string_view NameOf(Enum value)
{
    const Engine::Enumerator* found =
        Engine::TypeOf<Enum>().FindEnumerator(static_cast<int>(value));
    return found ? std::string_view(found->name) : std::string_view();
}

/// Whether a hold's hand can reach it from the one below: in the same column, or one column
/// towards the hand's side.
bool IsReachable(const HolderProperty& below, bool belowIsRight, const HolderProperty& hold)
{
    // After a right-hand hold in column 1, columns 1 and 2 can be reached; after a left-hand one,
    // columns 1 and 0.
    const int move = hold._xIndex - below._xIndex;
    return move == 0 || move == (belowIsRight ? 1 : -1);
}

/// Why the hold cannot be on this wall; empty when it can.
std::string ProblemOf(const HolderProperty& hold)
{
    if (hold._xIndex < LeftmostColumn || hold._xIndex > RightmostColumn)
        return fmt::format(
            "the hold in column {} lies off the wall, whose columns run from {} to {}",
            hold._xIndex, LeftmostColumn, RightmostColumn);
    if (NameOf(hold._itemType).empty())
        return fmt::format("there is no item {}", static_cast<int>(hold._itemType));
    for (const HolderEvent& event : hold._event)
        if (!HolderEventItem::_of.contains(event._type))
            return fmt::format("there is no event {}", static_cast<int>(event._type));
    return {};
}

/// Each piece of the text with the line on which it stands.
std::vector<std::pair<std::string, int>> HoldsByLine(const std::string& text,
                                                     const std::filesystem::path& file)
{
    std::vector<std::pair<std::string, int>> holds;
    const std::vector<std::string> lines = Engine::Text::Split(text, "\n");
    // True at the start, because the first hold has none before it that would need a separator.
    bool isContinued = true;
    for (int number = 1; number <= std::ssize(lines); ++number) {
        std::string_view line = Engine::Text::Trim(lines[number - 1]);
        if (line.empty())
            continue;
        // Checked only on reaching another line with text, so the last hold may end without a
        // separator and blank lines are passed over.
        if (!isContinued)
            throw ContentError({file.string(), number - 1},
                               "a hold that is not the last must be followed by \"/\"");
        isContinued = line.ends_with(HoldSeparator);
        // Cut off before the split, so that it cannot yield a piece of its own. The line "a/b/"
        // gives a and b, both under the same number.
        if (isContinued)
            line.remove_suffix(HoldSeparator.size());
        for (const std::string& hold : Engine::Text::Split(line, HoldSeparator))
            holds.emplace_back(hold, number);
    }
    return holds;
}

float NumberIn(const Engine::YamlNode& node, const std::filesystem::path& file)
{
    const std::optional<float> number =
        node.IsScalar() ? Engine::ParseFloat(node.text) : std::nullopt;
    if (!number)
        throw ContentError({file.string(), node.line}, "'" + node.text + "' is no number");
    return *number;
}

HolderEventType KindIn(const Engine::YamlNode& node, const std::filesystem::path& file)
{
    const std::optional<HolderEventType> kind = HolderEventTypeNamed(node.text);
    if (!kind || !HolderEventItem::_of.contains(*kind))
        throw ContentError({file.string(), node.line}, "there is no event '" + node.text + "'");
    return *kind;
}

// The result points into root, so the caller has to keep root alive while using it. Assets without
// an id are passed over.
const Engine::YamlNode& SnippetIn(const Engine::YamlNode& root, std::string_view id,
                                  const std::filesystem::path& file)
{
    if (const Engine::YamlNode* assets = root.IsMapping() ? root.Find("assets") : nullptr)
        for (const Engine::YamlNode& snippet : assets->children)
            if (const Engine::YamlNode* ownId = snippet.Find("id"); ownId && ownId->text == id)
                return snippet;
    throw ContentError({file.string(), root.line},
                       fmt::format("there is no snippet '{}' among its assets", id));
}

std::string RecordText(const std::vector<std::string>& fields)
{
    return "[" + Engine::Text::Join(fields, ", ") + "]";
}

// Two events on step 2 give two records that both start with 2, each like [2, kind, 1.5, 0.5]. A
// step without events gives no record, so steps above the last event are not in the text.
std::string EventsText(const std::vector<HolderProperty>& steps)
{
    std::vector<std::string> events;
    for (size_t step = 0; step < steps.size(); ++step)
        for (const HolderEvent& event : steps[step]._event)
            events.push_back(
                RecordText({std::to_string(step), std::string(NameOf(event._type)),
                            Engine::ToText(event._arg1), Engine::ToText(event._arg2)}));
    return RecordText(events);
}

/// Plain when YAML would read it back as the same text, else in double quotes.
std::string ScalarText(const std::string& text)
{
    const bool isPlain = !text.empty() && std::ranges::all_of(text, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-';
    });
    // Text that would read as a number, a truth value or null is quoted so that it stays text: 12
    // becomes "12", while rock-1 stays plain. Empty text becomes a pair of quotes.
    if (isPlain && !Engine::ParseFloat(text) && text != "true" && text != "false" && text != "null")
        return text;
    std::string quoted = "\"";
    for (char letter : text) {
        if (letter == '"' || letter == '\\')
            quoted += '\\';
        quoted += letter;
    }
    return quoted + "\"";
}

/// A value as content writes it in a flow: records as their fields in order, enumerators by name.
std::string FlowText(Engine::ValueRef value)
{
    const Engine::TypeInfo& type = *value.type;
    switch (type.kind) {
    case Engine::TypeKind::Bool:
        return value.As<bool>() ? "true" : "false";
    case Engine::TypeKind::Int:
        return std::to_string(value.As<int>());
    case Engine::TypeKind::Float:
        return Engine::ToText(value.As<float>());
    case Engine::TypeKind::String:
        return ScalarText(value.As<std::string>());
    case Engine::TypeKind::Enum:
        if (const Engine::Enumerator* enumerator = type.FindEnumerator(value.As<int>()))
            return enumerator->name;
        return std::to_string(value.As<int>());
    case Engine::TypeKind::List: {
        std::vector<std::string> elements;
        elements.reserve(type.size(value.address));
        for (size_t i = 0; i < type.size(value.address); ++i)
            elements.push_back(FlowText({type.at(value.address, i), &type.element()}));
        return RecordText(elements);
    }
    case Engine::TypeKind::Record: {
        std::vector<std::string> fields;
        for (const Engine::FieldInfo& field : type.fields) {
            // Fields carry no names in a flow, so leaving one out would shift those after it.
            assert(!field.isState && "a record in a flow is read back by position");
            fields.push_back(FlowText(field.In(value)));
        }
        return RecordText(fields);
    }
    // Other kinds have no text form here, and throwing ends a save before anything is written.
    default:
        throw std::logic_error(fmt::format("a snippet file cannot hold a {}", type.name));
    }
}

} // namespace

std::vector<HolderProperty> ReadStage(const std::filesystem::path& file)
{
    std::vector<HolderProperty> holds;
    bool belowIsRight = false;
    for (const auto& [text, line] : HoldsByLine(ReadWhole(file), file)) {
        const Engine::ContentLocation where{file.string(), line};
        HolderProperty hold;
        // The parser is given only the hold's text, so its error is thrown again with the file and
        // line added.
        try {
            hold = HolderProperty::FromFormattedStringExactly(text);
        } catch (const Engine::DataError& error) {
            throw ContentError(where, error.what());
        }
        if (const std::string problem = ProblemOf(hold); !problem.empty())
            throw ContentError(where, problem);

        // The first hold is compared with column 0, as if one stood below it there.
        const bool isSwitch =
            holds.empty() ? hold._xIndex != 0 : hold._xIndex != holds.back()._xIndex;
        // The first hold has nothing below it to be reached from, so it may stand in any column of
        // the wall.
        if (!holds.empty() && !IsReachable(holds.back(), belowIsRight, hold))
            throw ContentError(where, fmt::format("the {} hand cannot reach column {} from column "
                                                  "{}: a switch moves one column towards its hand",
                                                  belowIsRight ? "right" : "left", hold._xIndex,
                                                  holds.back()._xIndex));
        // A switch keeps the hand, and a hold in the same column changes it. Columns 0, 1, 1, 0
        // pass: the first hold is right, the switch to 1 stays right, the second 1 is left, and
        // the left hand can move back to 0.
        belowIsRight = isSwitch ? belowIsRight : !belowIsRight;
        holds.push_back(std::move(hold));
    }
    return holds;
}

std::string StageText(const std::vector<HolderProperty>& holds)
{
    std::vector<std::string> lines;
    lines.reserve(holds.size());
    for (const HolderProperty& hold : holds)
        lines.push_back(hold.ToFormattedStringExactly());
    // Holds A and B become the lines "A/" and "B" with a newline at the end; without holds the
    // text is empty.
    return lines.empty() ? "" : Engine::Text::Join(lines, std::string(HoldSeparator) + "\n") + "\n";
}

// The result is as long as the highest step used plus one: events on steps 0 and 3 give four
// entries, of which 1 and 2 stay as built by default. A snippet without an events list gives no
// entries.
std::vector<HolderProperty> ReadSnippet(const std::filesystem::path& file, std::string_view id)
{
    const Engine::YamlNode root = Engine::YamlNode::Parse(ReadWhole(file), file.string());
    const Engine::YamlNode& snippet = SnippetIn(root, id, file);
    std::vector<HolderProperty> steps;
    const Engine::YamlNode* events = snippet.Find("events");
    if (!events)
        return steps;
    for (const Engine::YamlNode& event : events->children) {
        if (!event.IsSequence() || event.children.size() != FieldsOfAPlacedEvent)
            throw ContentError({file.string(), event.line},
                               "an event reads [step, kind, first argument, second argument]");
        // Read as a float like the arguments, so it has to be proved whole and not negative before
        // it can serve as an index.
        const float step = NumberIn(event.children[0], file);
        if (step < 0 || step != std::floor(step))
            throw ContentError({file.string(), event.line}, "a step is a whole number from 0");
        if (step >= steps.size())
            steps.resize(static_cast<size_t>(step) + 1);
        steps[static_cast<size_t>(step)]._event.push_back({KindIn(event.children[1], file),
                                                           NumberIn(event.children[2], file),
                                                           NumberIn(event.children[3], file)});
    }
    return steps;
}

std::string SnippetText(const HolderEventSnippet& snippet, const std::vector<HolderProperty>& steps)
{
    std::string text = fmt::format("asset: HolderEventSnippet\nassets:\n  {}:\n", snippet.Name());
    const Engine::TypeInfo& type = Engine::TypeOf<HolderEventSnippet>();
    // The reference takes a pointer that is not const, though the fields are only read here.
    const Engine::ValueRef record{const_cast<HolderEventSnippet*>(&snippet), &type};
    for (const Engine::FieldInfo& field : type.fields) {
        if (field.isState)
            continue;
        // The compressed field is replaced in place by the readable list, which comes from steps
        // and not from the snippet's own events.
        if (field.name == ZippedEventsField)
            text += fmt::format("    {}: {}\n", EventsSetter, EventsText(steps));
        else
            text += fmt::format("    {}: {}\n", field.name, FlowText(field.In(record)));
    }
    return text;
}

void Write(const std::filesystem::path& file, std::string_view text)
{
    // The ending goes after the whole name, so stage.txt is drafted as stage.txt.new in the same
    // folder. A failure while writing the draft throws before Commit and leaves the target as it
    // was.
    const std::filesystem::path draft = std::filesystem::path(file).concat(".new");
    Engine::Storage::Files().Write(draft, text);
    Engine::Storage::Commit(draft, file);
}

} // namespace OrbPackage::Climbing::StageFile
