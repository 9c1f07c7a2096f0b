#pragma once

#include "engine/content/Content.h"
#include "engine/content/TypeInfo.h"
#include "engine/content/YamlNode.h"

namespace Engine {

class SceneObject;
struct Curve;
struct MethodCall;

/// Writes YAML into values of registered types, in the forms that docs/architecture.md lists.
/// One reader serves one file. Every failure is a ContentError at the node's line.
class ValueReader {
public:
    /// `path` is the file's content path, which "#piece" stands for.
    ValueReader(std::string fileName, std::string path);

    /// The object from which "$" references and method calls are looked for.
    void SetScope(SceneObject* scope) { _scope = scope; }

    void Read(const YamlNode& node, ValueRef value);
    /// Writes the record's field, or calls its setter, that the node's key names.
    void ReadMember(const YamlNode& node, ValueRef record);

    /// Asks each object that was read for its content problems; call once the file is complete.
    void CheckObjects() const;
    void CheckLater(const Object& object, const YamlNode& node);

    const TypeInfo& ReadTypeName(const YamlNode& node, std::string_view name) const;
    const std::string& ReadText(const YamlNode& node) const;
    /// A path of content, made whole if it starts with "#".
    std::string ReadPath(const YamlNode& node) const;
    /// The object that "Name" or "Name/Child" means below `root`; null when there is none.
    SceneObject* FindBelow(const YamlNode& node, SceneObject& root, std::string_view path) const;

    [[noreturn]] void Fail(const YamlNode& node, const std::string& what) const;

private:
    void ReadRecord(const YamlNode& node, ValueRef record);
    void ReadField(const YamlNode& node, const FieldInfo& field, ValueRef record);
    void ReadList(const YamlNode& node, ValueRef list);
    void ReadKeyedList(const YamlNode& node, ValueRef list);
    void ReadMap(const YamlNode& node, ValueRef map);
    void ReadPointer(const YamlNode& node, ValueRef pointer);

    void ReadPlain(const YamlNode& node, ValueRef value) const;
    std::string ReadString(const YamlNode& node) const;
    void ReadFloats(const YamlNode& node, float* first, std::size_t count) const;
    void ReadCurve(const YamlNode& node, Curve& curve) const;

    void ReadHandle(const YamlNode& node, ValueRef handle) const;
    SceneObject& ReadObjectReference(const YamlNode& node, std::string_view reference) const;
    Variant ReadVariant(const YamlNode& node) const;
    MethodCall ReadMethodCall(const YamlNode& node) const;

    std::string _fileName;
    std::string _path;
    SceneObject* _scope = nullptr;
    std::vector<std::pair<Handle<const Object>, int>> _objectsToCheck;
};

} // namespace Engine
