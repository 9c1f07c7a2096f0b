#pragma once

#include "engine/content/ContentError.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A parsed YAML value that remembers its line. Mappings keep their order.
struct YamlNode {
    enum class Kind { Scalar, Sequence, Mapping };

    Kind kind = Kind::Scalar;
    int line = 1;
    /// The key under which a mapping holds this node.
    std::string key;
    std::string text;
    bool isQuoted = false;
    std::vector<YamlNode> children;

    /// Throws ContentError for broken YAML and for a key that a mapping holds twice.
    static YamlNode Parse(std::string_view source, const std::string& fileName);

    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsSequence() const { return kind == Kind::Sequence; }
    bool IsMapping() const { return kind == Kind::Mapping; }
    bool IsNull() const { return IsScalar() && !isQuoted && (text.empty() || text == "null"); }
    const YamlNode* Find(std::string_view childKey) const;
};

} // namespace Engine
