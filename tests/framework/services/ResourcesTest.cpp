/*
 * Covers two ways to an asset: Res turns names into paths and loads at once or in the background,
 * and AssetBundleManager loads and unloads whole bundles. Their callbacks append to the one string
 * notes, whose content therefore shows which answers came, how often and in what order.
 */
#include "framework/RegisterFramework.h"
#include "framework/services/resources/AssetBundleManager.h"
#include "framework/services/resources/Res.h"
#include "tests/support/EngineTest.h"

namespace OrbPackage {
namespace {

using Engine::SceneObject;
using Engine::TextAsset;

class ResourcesTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        RegisterFramework();
        // Both providers define "note", and the second one prevails, so the name leads to b. Only
        // the first knows "lamp".
        WriteContent("Res/A.yaml", "{asset: ResProvider, resourcesList: {note: a, lamp: Lamp}}");
        WriteContent("Res/B.yaml", "{asset: ResProvider, resourcesList: {note: b}}");
        WriteContent("Lamp.yaml", "position: [1, 0, 0]");
        for (const std::string name : {"a", "b", "c", "d", "e", "f"}) {
            WriteContent(name + ".txt", name);
            WriteContent("Bundles/" + name + "/Texts/Note.txt", name);
        }
        Res::InitResourceEntity();
        ResAsyncManager::Init();
        AssetBundleManager::Init();
    }

    ResCallback NoteResource()
    {
        return [this](const std::string& path, Engine::Object* object) {
            notes += path + (object ? "+" : "-");
        };
    }

    BundleListener NoteBundle()
    {
        return {&_listener,
                [this](AssetBundle* bundle) { notes += bundle ? bundle->Name() : "-"; }};
    }

    std::string notes;

private:
    Engine::Object _listener;
};

TEST_F(ResourcesTest, NamesLeadToAssetsAndTemplates)
{
    EXPECT_EQ(Res::Load<TextAsset>("note")->text, "b");
    // A direct load leaves nothing in this cache; background loads do fill it.
    EXPECT_EQ(Res::LoadfromCache("b"), nullptr);
    EXPECT_EQ(Res::Load("nonesuch"), nullptr);
    EXPECT_EQ(Res::LoadFromPath("b"), Res::Load("note"));
    EXPECT_THROW(Res::Load<SceneObject>("note"), std::bad_cast);

    SceneObject* parent = Spawn("{position: [5, 0, 0], tag: Shelf}");
    const SceneObject* lamp = Res::InstanceResource("lamp", std::string("Shelf"));
    EXPECT_EQ(lamp->Parent(), parent);
    // The position is the template's 1, without the parent's 5 added.
    EXPECT_EQ(lamp->Position().x, 1);
}

TEST_F(ResourcesTest, BackgroundLoadsComeInOrderAndCanBeCanceled)
{
    for (const char* path : {"a", "b", "none", "c", "d"})
        Res::LoadAsyncFromPath(path, NoteResource());
    // A name that no provider knows is answered within the call, ahead of the paths still in the
    // queue.
    Res::LoadAsync("unnamed", NoteResource());
    EXPECT_EQ(std::exchange(notes, ""), "unnamed-");

    RunFrames();
    // The load of a has begun, so it finishes into the cache without its callback. That of c has
    // not, so it never takes place.
    ResAsyncManager::CancelLoad("a");
    ResAsyncManager::CancelLoad("c");
    RunFrames(20);
    EXPECT_EQ(std::exchange(notes, ""), "b+none-d+");
    EXPECT_NE(Res::LoadfromCache("a"), nullptr) << "it was being loaded already";
    EXPECT_EQ(Res::LoadfromCache("c"), nullptr);

    Res::LoadAsync("note", NoteResource());
    // What is already loaded is answered within the call, under its path and not its name.
    EXPECT_EQ(notes, "b+");
}

TEST_F(ResourcesTest, BundlesLoadFiveAtATimeAndTakeTheirAssetsWithThem)
{
    for (const char* name : {"a", "b", "a", "none", "c", "d", "e"})
        AssetBundleManager::GetAssetBundleAsync(name, NoteBundle());
    EXPECT_TRUE(RunUntil([this] { return !notes.empty(); }));
    // Five different names load together, and the missing one takes a place too, so e has to wait.
    // Both requests for a are answered together, before b.
    EXPECT_EQ(notes, "aab-cd");
    RunFrames(3);
    EXPECT_EQ(notes, "aab-cde");

    const auto noteOf = [](const char* bundle) -> Engine::Handle<TextAsset> {
        return AssetBundleManager::GetAssetBundleFromCache(bundle)->LoadAsset<TextAsset>("Note");
    };
    const auto kept = noteOf("a");
    const auto unloaded = noteOf("b");
    AssetBundleManager::UnloadAssetBundlesExcept(std::array<std::string, 1>{"a"}, true);
    RunFrames();
    EXPECT_EQ(kept->text, "a");
    EXPECT_FALSE(unloaded);
    EXPECT_EQ(AssetBundleManager::GetAssetBundleFromCache("b"), nullptr);
}

} // namespace
} // namespace OrbPackage
