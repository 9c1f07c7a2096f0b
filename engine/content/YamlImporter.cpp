// Turns a YAML file into assets or into a template.

#include "engine/base/ScopedValue.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/ValueReader.h"
#include "engine/scene/LifeCycle.h"

#include <deque>

#include <fmt/format.h>

namespace Engine {
namespace {

// Finds the asset or template that a node names, and fails on that node instead of returning
// nothing.
template <class T>
T& ReadBase(const ValueReader& reader, const YamlNode& node)
{
    const std::string path = reader.ReadPath(node);
    // A file that is still loading is incomplete and cannot be a base. The exception is an asset
    // of the same file, named with '#', which Create has already added if it stands further up.
    if (Content::IsLoading(path) && !(node.text.starts_with('#') && std::is_same_v<T, Asset>))
        reader.Fail(node,
                    fmt::format("'{}' is based on itself, or on a file that refers to it", path));
    T* base = Content::Find<T>(path);
    if (!base)
        reader.Fail(node, fmt::format("there is no base '{}'", path));
    return *base;
}

/// Makes all of a file's assets before it reads any, so that they can refer to each other.
class AssetImporter {
public:
    AssetImporter(ContentFile& file, ValueReader& reader) : _file(file), _reader(reader) {}

    void Import(const YamlNode& root)
    {
        // With "assets" the root only holds entries by name, and its "asset" is the class of
        // entries that choose none. Otherwise the root is itself the one asset, with an empty
        // name.
        if (const YamlNode* several = root.Find("assets")) {
            for (const YamlNode& member : root.children)
                if (member.key != "assets" && member.key != "asset")
                    _reader.Fail(member,
                                 fmt::format("unknown key '{}' beside 'assets'", member.key));
            if (!several->IsMapping())
                _reader.Fail(*several, "expected assets by name");
            for (const YamlNode& entry : several->children)
                Create(entry, root.Find("asset"));
        } else {
            Create(root, nullptr);
        }
        // Goes in file order. An entry can only be based on one above it, so that base is already
        // filled when its fields are copied.
        for (const Made& made : _made)
            Fill(made);
    }

private:
    // Owns nothing: the node belongs to the parsed tree, which must outlive the importer, and the
    // asset to the ContentFile. `base` is null for an asset without one.
    struct Made {
        const YamlNode* node;
        Object* asset;
        Asset* base;
    };

    // The class comes from the entry's own "asset", else from its base, else from the shared
    // class. An entry with a base therefore ignores the shared class.
    void Create(const YamlNode& node, const YamlNode* sharedClass)
    {
        if (!node.IsMapping() && !node.IsNull())
            _reader.Fail(node, "expected an asset's fields");
        const YamlNode* baseNode = node.Find("base");
        Asset* base = baseNode ? &ReadBase<Asset>(_reader, *baseNode) : nullptr;
        const YamlNode* classNode = node.Find("asset") ? node.Find("asset") : sharedClass;
        const TypeInfo* baseType = base ? Types::Of(*base) : nullptr;
        const bool takesBaseClass = base && !node.Find("asset");
        if (!takesBaseClass && !classNode)
            _reader.Fail(node, "an asset needs 'asset' or 'base'");

        const TypeInfo* type =
            takesBaseClass ? baseType
                           : &_reader.ReadTypeName(*classNode, _reader.ReadText(*classNode));
        // Fill copies the base's fields into the new asset, so the new class must be the base's
        // own or one derived from it.
        if (base && (!baseType || !type->create || !type->IsA(*baseType)))
            _reader.Fail(*baseNode, "the base is of another class");
        if (!type->IsA(TypeOf<Asset>()))
            _reader.Fail(node, fmt::format("{} is no asset", type->name));
        _made.push_back({&node,
                         &_file.Add(std::unique_ptr<Object>(type->create()), node.key, node.line),
                         base});
    }

    // The base's values go in first, so that the entry's own members override them.
    // OnFieldsWritten comes last and sees the final values.
    void Fill(const Made& made)
    {
        const ValueRef asset = ValueRef::Of(*made.asset);
        if (made.base)
            CopyValue(ValueRef::Of(*made.base), asset);
        // Create has already used these two keys, which are not fields of the asset.
        for (const YamlNode& member : made.node->children)
            if (member.key != "asset" && member.key != "base")
                _reader.ReadMember(member, asset);
        made.asset->OnFieldsWritten();
        _reader.CheckLater(*made.asset, *made.node);
    }

    ContentFile& _file;
    ValueReader& _reader;
    std::vector<Made> _made;
};

/// Builds the whole tree before it reads any component, so that references can point anywhere.
class TemplateImporter {
public:
    TemplateImporter(ContentFile& file, ValueReader& reader) : _file(file), _reader(&reader) {}

    void Import(const YamlNode& node)
    {
        auto root = SceneObject::CreateTemplate(_file.Name());
        Build(node, *root, true);
        // Tested after Build, since the root can also get components from a base or from "like".
        if (_file.path.starts_with("Scenes/") && !root->Components().empty())
            _reader->Fail(node, "a scene holds only children");
        _file.Add(std::move(root));

        // Components are read in the order in which they were met, so when two nodes change the
        // same field, the later one wins.
        for (const auto& [component, fields, reader] : _components) {
            // A later node may have removed the component after it was queued.
            if (!component)
                continue;
            // References such as "$." start from the component's owner. The reader is the one that
            // was current when the node was met, so '#' paths and messages fit the file that holds
            // the node.
            reader->SetScope(&component->Owner());
            reader->Read(*fields, ValueRef::Of(*component));
            component->OnFieldsWritten();
            reader->CheckLater(*component, *fields);
        }
        // Each "like" file has its own reader and so its own checks; ImportYaml runs those of the
        // main one.
        for (const Example& example : _examples)
            example.reader.CheckObjects();
    }

private:
    // `fields` and `reader` point into the main file's tree and reader or into an Example, all of
    // which must stay in place until Import has read them.
    struct UnreadComponent {
        Handle<Component> component;
        const YamlNode* fields;
        ValueReader* reader;
    };

    /// A file that "like" names.
    struct Example {
        YamlNode root;
        ValueReader reader;
    };

    // Applies a node to an object. `isNew` tells that the object was just created for this node,
    // and only then can it take a base.
    void Build(const YamlNode& node, SceneObject& object, bool isNew)
    {
        if (!node.IsMapping() && !node.IsNull())
            _reader->Fail(node, "expected an object's fields");
        if (const YamlNode* base = node.Find("base")) {
            // While "like" repeats a file, a base on an existing object is skipped instead of
            // refused, because the object already has its own origin.
            if (!isNew && !_isRepeating)
                _reader->Fail(*base, fmt::format("'{}' exists already and cannot take another base",
                                                 object.Name()));
            if (isNew)
                TreeCopier::CopyInto(ReadBase<SceneObject>(*_reader, *base), object);
        }
        // Members apply in file order, so a '$' key can only change objects that the base or an
        // earlier member has made. A capital first letter marks a component; what is left over is
        // a field of the object.
        for (const YamlNode& member : node.children) {
            if (member.key == "children")
                BuildChildren(member, object);
            else if (member.key == "like")
                RepeatChanges(member, object);
            else if (member.key.starts_with('$'))
                ChangeDescendant(member, object);
            else if (std::isupper(static_cast<unsigned char>(member.key[0])))
                BuildComponent(member, object);
            else if (member.key != "base")
                _reader->ReadMember(member, ValueRef::Of(object));
        }
        // Children from this node have had their call by now. An object that "like" or a '$' key
        // changes gets the call again after each Build.
        object.OnFieldsWritten();
    }

    /// Does to `object` what another template does to its own base.
    void RepeatChanges(const YamlNode& node, SceneObject& object)
    {
        // Called only for its errors. A file that is still loading fails here, so a template that
        // is "like" itself cannot recurse without end.
        ReadBase<SceneObject>(*_reader, node);
        const std::string path = _reader->ReadPath(node);
        const std::filesystem::path diskPath = Content::DiskPathOf(path);
        if (diskPath.extension() != ".yaml")
            _reader->Fail(node, fmt::format("'{}' is not a written template", path));

        const std::string fileName = Content::DisplayName(diskPath);
        Example& example =
            _examples.emplace_back(YamlNode::Parse(Content::ReadWholeFile(diskPath), fileName),
                                   ValueReader(fileName, path));
        // While the nested Build runs, messages and '#' paths go by the other file. Its components
        // are queued with that reader too.
        const ScopedValue reading(_reader, &example.reader);
        const ScopedValue repeating(_isRepeating, true);
        // Not new, so the other template's own "base" is left out and only its changes are
        // applied.
        Build(example.root, object, false);
    }

    void BuildChildren(const YamlNode& node, SceneObject& parent)
    {
        if (!node.IsMapping() && !node.IsNull())
            _reader->Fail(node, "expected children by name");
        for (const YamlNode& entry : node.children) {
            // A child that came from a base or an earlier member is changed in place; only an
            // unknown name creates one.
            SceneObject* existing = parent.FindChild(entry.key);
            Build(entry, existing ? *existing : *SceneObject::Create(entry.key, &parent),
                  !existing);
        }
    }

    void ChangeDescendant(const YamlNode& node, SceneObject& root)
    {
        // Unlike a reference in a field, this looks only below `root` and never outward to its
        // ancestors.
        SceneObject* descendant =
            _reader->FindBelow(node, root, std::string_view(node.key).substr(1));
        if (!descendant)
            _reader->Fail(node, fmt::format("there is no object '{}'", node.key));
        Build(node, *descendant, false);
    }

    void BuildComponent(const YamlNode& node, SceneObject& object)
    {
        const auto [className, ordinal] = Text::SplitOnce(node.key, "#");
        const TypeInfo& type = _reader->ReadTypeName(node, className);
        if (!type.IsA(TypeOf<Component>()))
            _reader->Fail(node, fmt::format("{} is no component", type.name));

        // "Light" means the first Light of the object and "Light#2" the second. If there is no
        // such component, one is added.
        Component* component = FindComponent(object, type, ordinal.empty() ? 1 : ordinal[0] - '0');
        if (node.IsScalar() && !node.isQuoted && node.text == "remove") {
            if (!component)
                _reader->Fail(node, fmt::format("there is no {} to remove", type.name));
            return LifeCycle::Remove(*component);
        }
        if (!component)
            component =
                object.Add(std::unique_ptr<Component>(static_cast<Component*>(type.create())));
        // Only queued: its references may point to objects that are not built yet.
        _components.push_back({component, &node, _reader});
    }

    // Counts from 1 and only components of exactly this class, not of derived ones. The count goes
    // down only on a match, because the class is compared first.
    static Component* FindComponent(SceneObject& object, const TypeInfo& type, int ordinal)
    {
        for (const auto& component : object.Components())
            if (Types::Of(*component) == &type && --ordinal == 0)
                return component.get();
        return nullptr;
    }

    ContentFile& _file;
    /// That of the file whose nodes are being built.
    ValueReader* _reader;
    bool _isRepeating = false;
    // A deque, because `_components` and `_reader` point into its elements, and a nested "like"
    // adds another while they are in use.
    std::deque<Example> _examples;
    std::vector<UnreadComponent> _components;
};

// Without "asset" or "assets", the kind of the base decides. A base that is not found counts as a
// template's, and TemplateImporter then reports it.
bool DescribesAssets(const YamlNode& root, const ValueReader& reader)
{
    if (root.Find("asset") || root.Find("assets"))
        return true;
    const YamlNode* base = root.Find("base");
    return base && !Content::Find<SceneObject>(reader.ReadPath(*base)) &&
           Content::Find<Asset>(reader.ReadPath(*base));
}

} // namespace

void Content::ImportYaml(ContentFile& file)
{
    const std::string fileName = DisplayName(file.diskPath);
    // Both importers keep pointers to its nodes, so it must live until they are done.
    const YamlNode root = YamlNode::Parse(ReadWholeFile(file.diskPath), fileName);
    // Most often a file that was cut short or emptied by accident.
    if (root.IsNull())
        throw ContentError({fileName}, "the file holds nothing");
    ValueReader reader(fileName, file.path);
    if (DescribesAssets(root, reader))
        AssetImporter(file, reader).Import(root);
    else
        TemplateImporter(file, reader).Import(root);
    // Runs last, when all the objects that the checks may look at have been filled.
    reader.CheckObjects();
}

} // namespace Engine
