/*
 * Turns a parsed model into the pieces of a content file: meshes first, then templates, then
 * animations. `ImportModel` makes a mesh for each node that has one and hands the list, indexed by
 * node, to a `TemplateBuilder`. The builder creates the tree of objects and only then attaches
 * renderers, because a skin may refer to joints anywhere in the tree. Each template gets a builder
 * of its own.
 */
#include "engine/render/model/ModelImporter.h"

#include "engine/content/Content.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/model/ModelFile.h"

namespace Engine {

namespace {

constexpr std::string_view DefaultMaterial = "Lit";

Material* MaterialNamed(std::string_view name)
{
    const std::string path = fmt::format("Materials/{}", name.empty() ? DefaultMaterial : name);
    Material* material = Content::Find<Material>(path);
    if (!material)
        throw std::runtime_error(fmt::format("there is no material \"{}\"", path));
    return material;
}

// Bones keep the order of the skin's joints, because the vertices refer to them by position in
// that list.
void AddBones(Mesh& mesh, const ModelFile& model, const ModelFile::Skin& skin)
{
    for (std::size_t i = 0; i < skin.joints.size(); ++i)
        mesh.bones.push_back({model.nodes[skin.joints[i]].name, skin.inverseBindMatrices[i]});

    for (std::size_t i = 0; i < mesh.geometry.weights.size(); ++i) {
        const auto& [bones, weights] = mesh.geometry.weights[i];
        // Weights are sorted from strongest to weakest, so the first zero ends the vertex.
        for (int slot = 0; slot < 4 && weights[slot] > 0; ++slot) {
            Mesh::Bone& bone = mesh.bones[bones[slot]];
            // The inverse bind matrix takes the vertex into the bone's own space, so the length is
            // its distance from the bone. An offset of (3, 4, 0) raises `reach` to at least 5.
            const Vec3 offset = bone.inverseBind * Vec4(mesh.geometry.positions[i], 1);
            bone.reach = std::max(bone.reach, glm::length(offset));
        }
    }
}

std::unique_ptr<Mesh> MakeMesh(const ModelFile& model, const ModelFile::Node& node)
{
    auto mesh = std::make_unique<Mesh>();
    // A copy for each node, since the same geometry may be used with different skins, and the
    // bones are stored in the mesh.
    mesh->geometry = model.meshes[node.mesh];
    for (const Geometry::Part& part : mesh->geometry.parts)
        mesh->materials.emplace_back(MaterialNamed(part.materialName));
    // A skin on geometry without weights is ignored; the mesh then has no bones and gets a plain
    // `MeshRenderer`.
    if (node.skin >= 0 && !mesh->geometry.weights.empty())
        AddBones(*mesh, model, model.skins[node.skin]);
    return mesh;
}

/// Builds one template from nodes of a model.
class TemplateBuilder {
public:
    /// `meshes` has an entry for each node.
    TemplateBuilder(const ModelFile& model, const std::vector<Mesh*>& meshes)
        : _model(model), _meshes(meshes), _objects(model.nodes.size())
    {}

    std::unique_ptr<SceneObject> BuildWhole(std::string name)
    {
        auto root = SceneObject::CreateTemplate(std::move(name));
        AddChildren(*root, _model.roots);
        AddRenderers();
        return root;
    }

    std::unique_ptr<SceneObject> BuildNode(int index)
    {
        auto root = SceneObject::CreateTemplate(_model.nodes[index].name);
        Fill(*root, index);
        AddRenderers();
        return root;
    }

private:
    void Fill(SceneObject& object, int index)
    {
        const ModelFile::Node& node = _model.nodes[index];
        // Recorded by node index so that `AddRenderers` can turn joint indices into objects.
        _objects[index] = &object;
        object.SetLocalPosition(node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        AddChildren(object, node.children);
    }

    void AddChildren(SceneObject& parent, const std::vector<int>& children)
    {
        for (const int child : children)
            Fill(*SceneObject::Create(_model.nodes[child].name, &parent), child);
    }

    void AddRenderers()
    {
        for (std::size_t i = 0; i < _objects.size(); ++i) {
            // An object is null when its node lies outside this template, and a mesh is null when
            // the node has none.
            if (!_objects[i] || !_meshes[i])
                continue;
            if (_meshes[i]->bones.empty()) {
                _objects[i]->Add<MeshRenderer>()->SetMesh(_meshes[i]);
                continue;
            }
            std::vector<Handle<SceneObject>> bones;
            // Same order as `Mesh::bones`. A joint outside the template's tree has a null object
            // here.
            for (const int joint : _model.skins[_model.nodes[i].skin].joints)
                bones.emplace_back(_objects[joint]);
            auto* renderer = _objects[i]->Add<SkinnedMeshRenderer>();
            renderer->SetMesh(_meshes[i]);
            renderer->SetBones(std::move(bones));
        }
    }

    // Both are references, so the model and the list must outlive the builder.
    const ModelFile& _model;
    const std::vector<Mesh*>& _meshes;
    std::vector<SceneObject*> _objects;
};

} // namespace

void ImportModel(ContentFile& file)
{
    const ModelFile model = ModelFile::Parse(Content::ReadWholeFile(file.diskPath));

    std::vector<Mesh*> meshes;
    meshes.reserve(model.nodes.size());
    for (const ModelFile::Node& node : model.nodes) {
        meshes.push_back(node.mesh < 0
                             ? nullptr
                             : &static_cast<Mesh&>(file.Add(MakeMesh(model, node), node.name)));
    }
    // Has to run before the templates are added, while the pieces are still just meshes: that
    // makes both the count and the cast right. The copy is added without a piece name.
    if (file.pieces.size() == 1)
        file.Add(std::make_unique<Mesh>(static_cast<Mesh&>(*file.pieces.front().object)));

    file.Add(TemplateBuilder(model, meshes).BuildWhole(file.Name()));
    for (const int root : model.roots)
        file.Add(TemplateBuilder(model, meshes).BuildNode(root), model.nodes[root].name);
    for (const ModelAnimation& animation : model.animations)
        file.Add(std::make_unique<ModelAnimation>(animation), animation.Name());
}

} // namespace Engine
