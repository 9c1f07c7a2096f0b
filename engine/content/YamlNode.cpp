/*
 * Turns YAML text into a tree of nodes by pulling events from libyaml one at a time. One event is
 * current at any moment: ParseNode expects the first event of a value there and leaves the value's
 * last one. Finished nodes with an anchor are remembered, and an alias is replaced by a copy, so
 * the tree shares nothing. Limits on size, depth and number of values bound the work, and every
 * failure becomes a ContentError with a line.
 */
#include "engine/content/YamlNode.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include <yaml.h>

namespace Engine {
namespace {

// ParseNode recurses, so this bounds the stack. The root has depth 0, so depth 100 still passes
// and 101 fails.
constexpr int DeepestNesting = 100;
/// Far beyond any authored file, but small enough that a file of aliases that refer to aliases
/// cannot fill the memory.
constexpr std::size_t MostSourceBytes = 8 * 1024 * 1024;
constexpr std::size_t MostValues = 1'000'000;

std::string ToText(const yaml_char_t* text)
{
    // libyaml gives a null pointer for an absent anchor, from which a string must not be made.
    return text ? reinterpret_cast<const char*>(text) : "";
}

class YamlParser {
public:
    // Keeps the source and the name by reference, so both must outlive the parser.
    YamlParser(std::string_view source, const std::string& fileName)
        : _source(source), _fileName(fileName)
    {
        // Thrown before libyaml is initialized, as the destructor does not run when a constructor
        // throws.
        if (source.size() > MostSourceBytes)
            Fail(1, fmt::format("a file of content holds at most {} MiB", MostSourceBytes >> 20));
        yaml_parser_initialize(&_parser);
        // libyaml asserts that the input is not null, which the data of an empty view can be.
        yaml_parser_set_input_string(
            &_parser, reinterpret_cast<const yaml_char_t*>(source.empty() ? "" : source.data()),
            source.size());
    }

    ~YamlParser()
    {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }

    YamlNode ParseDocument()
    {
        Next();
        // The stream's start is followed by its end if there is no document. The default node that
        // is returned then counts as null.
        if (Next() == YAML_STREAM_END_EVENT)
            return {};
        Next();
        YamlNode root = ParseNode(0);
        Next();
        // After the document's end, anything but the stream's end is the start of a second
        // document.
        if (Next() != YAML_STREAM_END_EVENT)
            Fail(Line(), "a file holds one document");
        return root;
    }

private:
    // libyaml counts lines from 0.
    int Line() const { return static_cast<int>(_event.start_mark.line) + 1; }

    [[noreturn]] void Fail(int line, const std::string& what) const
    {
        throw ContentError({_fileName, line}, what);
    }

    yaml_event_type_t Next()
    {
        // Frees the texts of the previous event, so whatever is needed from it must be copied
        // before this call.
        yaml_event_delete(&_event);
        if (!yaml_parser_parse(&_parser, &_event))
            Fail(ProblemLine(), _parser.problem ? _parser.problem : "broken YAML");
        return _event.type;
    }

    /// A reader's problem, such as a byte that is no UTF-8, has an offset and no mark.
    int ProblemLine() const
    {
        if (_parser.error != YAML_READER_ERROR)
            return static_cast<int>(_parser.problem_mark.line) + 1;
        const std::size_t offset = std::min(_parser.problem_offset, _source.size());
        return static_cast<int>(std::count(_source.begin(), _source.begin() + offset, '\n')) + 1;
    }

    /// Every value counts, also each that an alias repeats.
    void Count(std::size_t values)
    {
        _valueCount += values;
        if (_valueCount > MostValues)
            Fail(Line(), fmt::format("the file, its aliases expanded, holds more than {} values",
                                     MostValues));
    }

    YamlNode ParseNode(int depth)
    {
        if (depth > DeepestNesting)
            Fail(Line(), "nested too deeply");
        YamlNode node{.line = Line()};
        std::string anchor;
        // Taken before the node counts itself, so the difference covers the node and all below it:
        // [1, 2] makes 3.
        const std::size_t countBefore = _valueCount;
        if (_event.type != YAML_ALIAS_EVENT)
            Count(1);
        switch (_event.type) {
        case YAML_ALIAS_EVENT:
            return Anchored(ToText(_event.data.alias.anchor));
        case YAML_SEQUENCE_START_EVENT:
            anchor = ToText(_event.data.sequence_start.anchor);
            node.kind = YamlNode::Kind::Sequence;
            while (Next() != YAML_SEQUENCE_END_EVENT)
                node.children.push_back(ParseNode(depth + 1));
            break;
        case YAML_MAPPING_START_EVENT:
            anchor = ToText(_event.data.mapping_start.anchor);
            node.kind = YamlNode::Kind::Mapping;
            while (Next() != YAML_MAPPING_END_EVENT)
                ParseEntry(node, depth + 1);
            break;
        default:
            anchor = ToText(_event.data.scalar.anchor);
            node.text = ToText(_event.data.scalar.value);
            // Block styles count as quoted too, so their text is never taken for null.
            node.isQuoted = _event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        }
        // Stored only when complete, so an alias inside its own anchor is unknown instead of
        // endless. A repeated anchor replaces the earlier one for the aliases that follow.
        if (!anchor.empty())
            _anchors[anchor] = {node, _valueCount - countBefore};
        return node;
    }

    void ParseEntry(YamlNode& mapping, int depth)
    {
        const YamlNode key = ParseNode(depth);
        if (!key.IsScalar())
            Fail(key.line, "a key must be plain text");
        if (mapping.Find(key.text))
            Fail(key.line, "duplicate key '" + key.text + "'");
        Next();
        YamlNode& value = mapping.children.emplace_back(ParseNode(depth));
        value.key = key.text;
        // Errors then point to the key, even if the value starts further down or was copied from
        // an anchor elsewhere.
        value.line = key.line;
    }

    YamlNode Anchored(const std::string& anchor)
    {
        const auto found = _anchors.find(anchor);
        if (found == _anchors.end())
            Fail(Line(), "unknown anchor '" + anchor + "'");
        // Counted before the copy is made, so the limit stops the growth first. Three aliases of
        // an anchor with 1000 values add 3000.
        Count(found->second.valueCount);
        return found->second.node;
    }

    struct Anchor {
        YamlNode node;
        std::size_t valueCount = 0;
    };

    std::string_view _source;
    const std::string& _fileName;
    yaml_parser_t _parser{};
    yaml_event_t _event{};
    std::map<std::string, Anchor> _anchors;
    std::size_t _valueCount = 0;
};

} // namespace

YamlNode YamlNode::Parse(std::string_view source, const std::string& fileName)
{
    return YamlParser(source, fileName).ParseDocument();
}

// Gives null for a missing key and also for a node that is no mapping, so callers need not check
// the kind first.
const YamlNode* YamlNode::Find(std::string_view childKey) const
{
    if (IsMapping())
        for (const YamlNode& child : children)
            if (child.key == childKey)
                return &child;
    return nullptr;
}

} // namespace Engine
