/*
 * Walks a YAML node and a typed place in memory together, writing the one into the other. Read
 * switches on the kind of the target, and the handlers of composite kinds call Read again for
 * their parts, so the TypeInfo steers the recursion. A null node empties a list, map or pointer
 * but leaves a record as it was. Objects that ReadPointer creates are queued with their lines, and
 * CheckObjects goes through that queue after the reading is done. A failure throws at once, and
 * what was written before it stays written.
 */
#include "engine/content/ValueReader.h"

#include "engine/content/Content.h"
#include "engine/content/MethodCall.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Recurses through sequences, so that each name is noted with its own line. Null, empty and
// mapping nodes are passed over.
void NoteNames(const YamlNode& node, const std::string& kind, const std::string& fileName)
{
    if (node.IsScalar() && !node.IsNull() && !node.text.empty())
        Content::NoteName(kind, node.text, {fileName, node.line});
    if (node.IsSequence())
        for (const YamlNode& child : node.children)
            NoteNames(child, kind, fileName);
}

} // namespace

ValueReader::ValueReader(std::string fileName, std::string path)
    : _fileName(std::move(fileName)), _path(std::move(path))
{}

void ValueReader::Fail(const YamlNode& node, const std::string& what) const
{
    throw ContentError({_fileName, node.line}, what);
}

void ValueReader::CheckLater(const Object& object, const YamlNode& node)
{
    _objectsToCheck.emplace_back(&object, node.line);
}

void ValueReader::CheckObjects() const
{
    // An entry whose handle has become empty is skipped. The first problem throws, so the objects
    // after it are not asked.
    for (const auto& [object, line] : _objectsToCheck)
        if (const std::string problem = object ? object->FindContentProblem() : "";
            !problem.empty())
            throw ContentError({_fileName, line}, problem);
}

const TypeInfo& ValueReader::ReadTypeName(const YamlNode& node, std::string_view name) const
{
    const TypeInfo* type = Types::Find(name);
    // A registered class without a `create` function is reported as unknown too.
    if (!type || !type->create)
        Fail(node, fmt::format("unknown type '{}'", name));
    return *type;
}

void ValueReader::Read(const YamlNode& node, ValueRef value)
{
    switch (value.type->kind) {
    case TypeKind::Record:
        return ReadRecord(node, value);
    case TypeKind::List:
        return ReadList(node, value);
    case TypeKind::Map:
        return ReadMap(node, value);
    case TypeKind::Pointer:
        return ReadPointer(node, value);
    case TypeKind::Handle:
        return ReadHandle(node, value);
    case TypeKind::Variant:
        value.As<Variant>() = ReadVariant(node);
        return;
    case TypeKind::MethodCall:
        value.As<MethodCall>() = ReadMethodCall(node);
        return;
    default:
        return ReadPlain(node, value);
    }
}

void ValueReader::ReadRecord(const YamlNode& node, ValueRef record)
{
    const TypeInfo& type = *record.type;
    if (node.IsMapping()) {
        for (const YamlNode& member : node.children)
            ReadMember(member, record);
    } else if (node.IsNull()) {
        return;
    } else if (!type.shorthandField.empty()) {
        // The copy gets the shorthand field's key and goes through ReadMember, so a setter of that
        // name works as well. Records with a shorthand never reach the positional form below.
        YamlNode member = node;
        member.key = type.shorthandField;
        ReadMember(member, record);
    } else if (node.IsSequence() && node.children.size() <= type.fields.size()) {
        // Fields are matched by position. With fields x, y and z, [1, 2] writes x and y and leaves
        // z alone.
        for (std::size_t i = 0; i < node.children.size(); ++i)
            ReadField(node.children[i], type.fields[i], record);
    } else {
        Fail(node, fmt::format("expected the fields of {}", type.name));
    }
}

void ValueReader::ReadMember(const YamlNode& node, ValueRef record)
{
    // A setter wins over a field of the same name.
    if (const SetterInfo* setter = record.type->FindSetter(node.key)) {
        try {
            setter->call(static_cast<char*>(record.address) + setter->offset,
                         [&](ValueRef argument) { Read(node, argument); });
        } catch (const ContentError&) {
            // An error from the nested Read already carries the inner node's line. Other
            // exceptions, such as a setter refusing its argument, get this node's line below.
            throw;
        } catch (const std::exception& refusal) {
            Fail(node, refusal.what());
        }
    } else if (const FieldInfo* field = record.type->FindField(node.key);
               field && !field->isState) {
        ReadField(node, *field, record);
    } else {
        Fail(node, fmt::format("unknown field '{}' of {}", node.key, record.type->name));
    }
}

void ValueReader::ReadField(const YamlNode& node, const FieldInfo& field, ValueRef record)
{
    Read(node, field.In(record));
    if (!field.namedKind.empty())
        NoteNames(node, field.namedKind, _fileName);
}

void ValueReader::ReadList(const YamlNode& node, ValueRef list)
{
    const TypeInfo& type = *list.type;
    // Taken before the list is cleared, because the keyed form merges into the entries that are
    // already there.
    if (node.IsMapping() && !type.element().keyField.empty())
        return ReadKeyedList(node, list);

    type.clear(list.address);
    if (node.IsNull())
        return;
    // Anything but a sequence counts as a single element: 5 for a list of ints gives one entry, 5.
    const auto elements = node.IsSequence() ? std::span(node.children) : std::span(&node, 1);
    // Only an array can refuse, and its size is then the fixed limit that the message needs. An
    // array with room to spare keeps default values in its last elements.
    if (!type.resize(list.address, elements.size()))
        Fail(node, fmt::format("expected at most {} entries", type.size(list.address)));
    for (std::size_t i = 0; i < elements.size(); ++i)
        Read(elements[i], {type.at(list.address, i), &type.element()});
}

void ValueReader::ReadKeyedList(const YamlNode& node, ValueRef list)
{
    const TypeInfo& type = *list.type;
    // Looks the address up on each call, because resizing can move a vector's elements.
    const auto entryAt = [&](std::size_t i) {
        return ValueRef{type.at(list.address, i), &type.element()};
    };
    const auto keyAt = [&](std::size_t i) -> std::string& {
        return entryAt(i).Field(type.element().keyField).As<std::string>();
    };
    for (const YamlNode& entry : node.children) {
        // Stops at the entry with this key or at the end. If the list holds a and b, then b stops
        // at 1 and is updated in place, while c stops at 2, the size, and the list grows to 3.
        std::size_t index = 0;
        while (index < type.size(list.address) && keyAt(index) != entry.key)
            ++index;
        if (index == type.size(list.address) && !type.resize(list.address, index + 1))
            Fail(entry, "too many entries");
        // Names a new entry and changes nothing for a found one. A key with a null value thus
        // still adds a record.
        keyAt(index) = entry.key;
        Read(entry, entryAt(index));
    }
}

void ValueReader::ReadMap(const YamlNode& node, ValueRef map)
{
    if (node.IsNull())
        return map.type->clear(map.address);
    if (!node.IsMapping())
        Fail(node, "expected a mapping");
    // Without a clear, keys that the node leaves out keep their values, and a record under an
    // existing key changes only in the fields given.
    for (const YamlNode& entry : node.children)
        Read(entry, {map.type->entry(map.address, entry.key), &map.type->element()});
}

void ValueReader::ReadPointer(const YamlNode& node, ValueRef pointer)
{
    const TypeInfo& type = *pointer.type;
    if (node.IsNull())
        return type.clear(pointer.address);

    // A class can be named by a mapping's only key or by a bare text, if it starts with a capital
    // and the pointer can adopt objects. {Spinner: {speed: 3}} makes a Spinner and then reads its
    // fields; Spinner alone keeps the defaults. Other nodes are read as the element type, into the
    // held value if there is one.
    const bool hasOneKey = node.IsMapping() && node.children.size() == 1;
    const std::string& className = hasOneKey ? node.children[0].key : node.text;
    const bool namesClass = type.adopt && !className.empty() && std::isupper(className[0]);
    if (!namesClass) {
        void* held = type.pointee(pointer.address);
        if (!held && (!type.emplace || (type.adopt && !Types::Find(type.element().fullName))))
            Fail(node,
                 fmt::format("expected one class of {} with its fields", type.element().name));
        return Read(node, {held ? held : type.emplace(pointer.address), &type.element()});
    }

    Object* object = ReadTypeName(node, className).create();
    // Until adopt succeeds the object belongs to this function, hence the delete. Afterwards the
    // pointer owns it, so an exception from the Read below does not leak it.
    if (!type.adopt(pointer.address, object)) {
        delete object;
        Fail(node, fmt::format("{} is no {}", className, type.element().name));
    }
    if (hasOneKey)
        Read(node.children[0], ValueRef::Of(*object));
    // Must follow the Read above, so that the object sees its fields filled in.
    object->OnFieldsWritten();
    CheckLater(*object, node);
}

} // namespace Engine
