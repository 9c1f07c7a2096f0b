/*
 * Loads a tiny model through Content and checks what comes out: nodes, shared meshes, animation
 * tracks and skins. The last test feeds in damaged files and expects an error that names the file.
 */
#include "engine/content/Content.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/model/ModelAnimation.h"
#include "tests/engine/render/TinyModel.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using Testing::TinyModel;

// The content is written in the constructor, which the test framework runs before SetUp. The model
// refers to the Unlit material by name and cannot be loaded without it.
class Models : public Testing::EngineTest {
protected:
    Models()
    {
        WriteContent("Materials/Unlit.yaml", "{asset: Material, shading: Unlit}");
        WriteContent("Tiny.glb", TinyModel());
    }
};

TEST_F(Models, NodesAndAnimationsArriveInOurSpace)
{
    const SceneObject* model = Spawn("base: Tiny");
    EXPECT_EQ(model->FindChild("Rig/Top")->Position(), Vec3(0, 0, 2));
    // Compares pointers: the spawned object uses the loaded mesh itself and not a copy.
    EXPECT_EQ(model->GetInChildren<MeshRenderer>()->SharedMesh(),
              Content::Find<Mesh>("Tiny#Square"));

    const auto* lift = Content::Find<ModelAnimation>("Tiny#lift");
    ASSERT_TRUE(lift);
    EXPECT_EQ(lift->seconds, 2);
    EXPECT_EQ(lift->tracks.at(0).node, "Top");
    EXPECT_EQ(lift->tracks.at(0).values.at(1), Vec4(0, 1, -3, 0));
}

TEST_F(Models, ASkinIsReboundByBoneNameAndItsBoundsFollow)
{
    auto* body =
        Spawn("{base: Tiny#Rig, position: [0, 50, 0]}")->GetInChildren<SkinnedMeshRenderer>();
    // With the body's bones swapped, binding by index would pick the wrong ones. The glove keeps
    // the original order, so its first bone must be the body's second.
    body->SetBones({body->Bones()[1], body->Bones()[0]});
    auto* glove =
        Instantiate(Content::Find<SceneObject>("Tiny#Rig")->GetInChildren<SkinnedMeshRenderer>());

    glove->BindToBonesOf(*body);

    EXPECT_EQ(glove->Bones().at(0).Get(), body->Bones()[1].Get());
    // The glove was never moved to y = 50 itself; its bounds get there through the body's bones.
    EXPECT_NEAR(glove->WorldBounds().center.y, 50, 0.01f);
}

TEST_F(Models, ABrokenFileIsAnErrorThatNamesIt)
{
    // Most models differ from the good one by a single replaced text: a count too large for the
    // data or too small for the triangles, a mesh or material that does not exist, a bone too few,
    // or a node among its own descendants.
    const std::pair<std::string, std::string> files[] = {
        {"empty.glb", ""},
        {"cut.glb", TinyModel().substr(0, TinyModel().size() - 40)},
        {"overrun.glb", TinyModel(R"("count": 4)", R"("count": 4000)")},
        {"corner.glb", TinyModel(R"("count": 4)", R"("count": 2)")},
        {"mesh.glb", TinyModel(R"("mesh": 0)", R"("mesh": 7)")},
        {"bone.glb", TinyModel("[3, 4]}]", "[3]}]")},
        {"cycle.glb", TinyModel(R"({"name": "Top"})", R"({"children": [4]})")},
        {"material.glb", TinyModel("Unlit", "Velvet")},
        {"picture.png", "\x89PNG\r\n\x1a\nnot really"},
        {"drawing.svg", "<svg"},
        {"border.svg", R"(<svg width="8" height="8" data-border="1 2"/>)"}};
    for (const auto& [name, bytes] : files)
        WriteContent(name, bytes);

    for (const auto& file : files) {
        const std::string& name = file.first;
        // The asset is asked for without its extension, yet the message must hold the full file
        // name.
        EXPECT_THAT([&] { Content::Find<Asset>(name.substr(0, name.find('.'))); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(name)));
    }
}

} // namespace
} // namespace Engine
