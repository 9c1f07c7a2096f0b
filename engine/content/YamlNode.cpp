#include "engine/content/YamlNode.h"

#include <map>

#include <yaml.h>

namespace Engine {
namespace {

constexpr int DeepestNesting = 100;

std::string ToText(const yaml_char_t* text)
{
    return text ? reinterpret_cast<const char*>(text) : "";
}

class YamlParser {
public:
    YamlParser(std::string_view source, const std::string& fileName) : _fileName(fileName)
    {
        yaml_parser_initialize(&_parser);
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
        if (Next() == YAML_STREAM_END_EVENT)
            return {};
        Next();
        YamlNode root = ParseNode(0);
        Next();
        if (Next() != YAML_STREAM_END_EVENT)
            Fail(Line(), "a file holds one document");
        return root;
    }

private:
    int Line() const { return static_cast<int>(_event.start_mark.line) + 1; }

    [[noreturn]] void Fail(int line, const std::string& what) const
    {
        throw ContentError({_fileName, line}, what);
    }

    yaml_event_type_t Next()
    {
        yaml_event_delete(&_event);
        if (!yaml_parser_parse(&_parser, &_event))
            Fail(static_cast<int>(_parser.problem_mark.line) + 1,
                 _parser.problem ? _parser.problem : "broken YAML");
        return _event.type;
    }

    YamlNode ParseNode(int depth)
    {
        if (depth > DeepestNesting)
            Fail(Line(), "nested too deeply");
        YamlNode node{.line = Line()};
        std::string anchor;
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
            node.isQuoted = _event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        }
        if (!anchor.empty())
            _anchors[anchor] = node;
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
        value.line = key.line;
    }

    YamlNode Anchored(const std::string& anchor) const
    {
        const auto found = _anchors.find(anchor);
        if (found == _anchors.end())
            Fail(Line(), "unknown anchor '" + anchor + "'");
        return found->second;
    }

    const std::string& _fileName;
    yaml_parser_t _parser{};
    yaml_event_t _event{};
    std::map<std::string, YamlNode> _anchors;
};

} // namespace

YamlNode YamlNode::Parse(std::string_view source, const std::string& fileName)
{
    return YamlParser(source, fileName).ParseDocument();
}

const YamlNode* YamlNode::Find(std::string_view childKey) const
{
    if (IsMapping())
        for (const YamlNode& child : children)
            if (child.key == childKey)
                return &child;
    return nullptr;
}

} // namespace Engine
