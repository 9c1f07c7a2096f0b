/*
 * Checks in which order objects and components are created, enabled, started, run and destroyed,
 * and how scenes, events and pools behave when that happens in the middle of their work. Probe
 * components write each callback to a shared journal as "name.moment"; taking the journal also
 * empties it, so an expectation covers what happened since the last taking. A function stored in
 * Probe::reactions under such an entry runs at that moment, which lets a test interfere from
 * inside a callback.
 */
#include "engine/base/Clock.h"
#include "engine/content/Content.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Probe;

class LifeCycleTest : public Testing::EngineTest {
protected:
    LifeCycleTest() { Register<Probe>(); }

    // The children have the indexes 0, 1 and 2. A's probe refers to C's, and B starts inactive, so
    // it stays out of the journal until a test activates it.
    SceneObject* SpawnFamily()
    {
        return Spawn(
            "children: {A: {Probe: {other: $C}}, B: {Probe: , active: false}, C: {Probe: }}");
    }
};

TEST_F(LifeCycleTest, EverythingIsCreatedBeforeAnythingIsEnabledAndInactiveObjectsWait)
{
    SceneObject* root = SpawnFamily();
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("A.created", "C.created", "A.enabled", "C.enabled"));
    RunFrames();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.started", "C.started", "A.frame", "C.frame"));
    root->FindChild("B")->SetActive(true);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("B.created", "B.enabled"));
    EXPECT_GT(Clock::Time(), 0);
}

TEST_F(LifeCycleTest, WhatIsDestroyedOrDeactivatedDuringCreationIsNeverEnabled)
{
    // A has no "disabled" entry below because it was never enabled. C is switched off before its
    // turn to be enabled, so its creation is all that is noted.
    Probe::reactions["A.created"] = [](Probe& probe) { probe.Owner().DestroyNow(); };
    Probe::reactions["C.created"] = [](Probe& probe) { probe.Owner().SetActive(false); };
    SpawnFamily();
    RunFrames();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.created", "A.destroyed", "C.created"));
}

TEST_F(LifeCycleTest, AnObjectMayDestroyItsWholeTreeInAnyCallback)
{
    // The first family is spawned and destroyed before the count, so that whatever spawning leaves
    // loaded is already part of the number compared with later.
    const int objectsBefore = (SpawnFamily()->DestroyNow(), RunFrames(), Object::LiveCount());
    const Handle<SceneObject> original = Content::Find<SceneObject>("Spawned/1/Root");
    for (const char* moment :
         {"A.created", "A.enabled", "A.started", "A.frame", "A.disabled", "A.destroyed"}) {
        for (const auto destroy : {&SceneObject::Destroy, &SceneObject::DestroyNow}) {
            Probe::reactions = {
                {moment, [destroy](Probe& probe) { (probe.Owner().Parent()->*destroy)(); }}};
            const Handle<SceneObject> root = Instantiate(original);
            RunFrames();
            // For "A.disabled" and "A.destroyed" the tree is still alive here, and this call
            // brings the moment about; the reaction then destroys a tree that is already being
            // destroyed. For the earlier moments the handle is already empty.
            if (root)
                root->Destroy();
            RunFrames();
            EXPECT_FALSE(root) << moment;
            EXPECT_EQ(Object::LiveCount(), objectsBefore) << moment;
        }
    }
}

TEST_F(LifeCycleTest, DestroyingDisablesAtOnceButKeepsThePlaceUntilTheFrameEnds)
{
    SceneObject* root = SpawnFamily();
    const Handle<SceneObject> first = root->Child(0);
    const Handle<SceneObject> last = root->Child(2);
    Probe::TakeJournal();

    first->Destroy();
    // The second call must add no second "A.disabled".
    first->Destroy();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.disabled"));
    // A still holds index 0 until the frame ends, so C stays at 2. DestroyNow, in contrast, takes
    // C out of the list at once.
    EXPECT_EQ(last->SiblingIndex(), 2);
    last->DestroyNow();
    EXPECT_FALSE(last);
    EXPECT_EQ(root->ChildCount(), 2);

    RunFrames();
    EXPECT_FALSE(first);
    EXPECT_EQ(root->ChildCount(), 1);
}

TEST_F(LifeCycleTest, ACopyRefersToItselfAndKeepsReferencesThatPointOutside)
{
    SceneObject* root = SpawnFamily();
    SceneObject* whole = Instantiate(root);
    // Spawn already returns a copy, hence the doubled suffix.
    EXPECT_EQ(whole->Name(), "Root(Clone)(Clone)");
    EXPECT_EQ(whole->Child(0)->Get<Probe>()->other, whole->Child(2)->Get<Probe>());
    // A is copied alone here, so C lies outside the copy and the reference still leads to the old
    // C.
    EXPECT_EQ(Instantiate(root->Child(0))->Get<Probe>()->other, root->Child(2)->Get<Probe>());
}

TEST_F(LifeCycleTest, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo)
{
    SceneObject* parent = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
    SceneObject* kept = Spawn("position: [5, 0, 0]");
    SceneObject* moved = Spawn("position: [0, 0, 1]");
    kept->SetParent(parent);
    moved->SetParent(parent, KeepPlacement::Local);
    EXPECT_LT(glm::distance(kept->Position(), Vec3(5, 0, 0)), 1e-5f);
    EXPECT_EQ(kept->WorldScale(), Vec3(1));
    // The local offset (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees about Y to (2, 0,
    // 0) and added to (1, 2, 3).
    EXPECT_LT(glm::distance(moved->Position(), Vec3(3, 2, 3)), 1e-5f);
}

TEST_F(LifeCycleTest, SiblingsKeepTheOrderInWhichTheyWereParented)
{
    SceneObject* root = SpawnFamily();
    SceneObject::Create("D", root);
    SceneObject* first = root->Child(0);
    // Leaving and returning puts A last: A B C D becomes B C D A, and moving D to the front gives
    // D B C A.
    first->SetParent(nullptr);
    first->SetParent(root);
    root->FindChild("D")->MoveToFirstSibling();
    std::vector<std::string> names;
    for (const SceneObject* child : root->Children())
        names.push_back(child->Name());
    EXPECT_THAT(names, ElementsAre("D", "B", "C", "A"));
}

TEST_F(LifeCycleTest, TheUpdateWalkFollowsItsLiveList)
{
    SpawnFamily();
    RunFrames();
    // A runs before C. Switched off in A's turn, C misses that same frame; switched on again, it
    // still gets its turn, without a second "started".
    Probe::reactions["A.frame"] = [](Probe& probe) {
        probe.other->SetEnabled(!probe.other->IsEnabled());
    };
    Probe::TakeJournal();
    RunFrames();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.frame", "C.disabled"));
    RunFrames();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.frame", "C.enabled", "C.frame"));
}

TEST_F(LifeCycleTest, ASingleLoadEndsTheOldSceneFirstAndSparesPersistentObjects)
{
    WriteContent("Scenes/old.yaml", "children: {Old: {Probe: }, Kept: {Probe: }}");
    WriteContent("Scenes/deep/new.yaml", "children: {New: {Probe: }}");
    WriteContent("Scenes/extra.yaml", "children: {}");
    Scene::Load("old");
    FindObjectNamed("Kept")->KeepAcrossScenes();
    Probe::TakeJournal();

    // The scene lies in a subfolder but is found by its bare name. The old scene has to be gone
    // completely before the new one creates anything.
    Scene::Load("new");
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("Old.disabled", "Old.destroyed", "New.created", "New.enabled"));
    Scene::Load("extra", SceneLoadMode::Additive);
    EXPECT_EQ(Scene::Active().Name(), "new");

    // Ending the application ends the objects of the scene before the persistent ones.
    application.reset();
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("New.disabled", "New.destroyed", "Kept.disabled", "Kept.destroyed"));
}

TEST_F(LifeCycleTest, AnAsynchronousLoadEndsLaterEvenAtTimeScaleZeroAndCanBeHeld)
{
    WriteContent("Scenes/next.yaml", "children: {New: {Probe: }}");
    Clock::SetTimeScale(0);
    const auto load = Scene::LoadAsync("next");
    load->mayActivate = false;
    RunFrames(5);
    // A load that is held back waits at 0.9 and has created nothing yet, as the empty journal
    // shows.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());
    load->mayActivate = true;
    RunFrames();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scene::Active().Name(), "next");
}

TEST_F(LifeCycleTest, AnAsynchronousLoadOfAMissingSceneFailsWithoutChangingAnything)
{
    WriteContent("Scenes/here.yaml", "children: {Old: {Probe: }}");
    WriteContent("Scenes/next.yaml", "children: {New: {Probe: }}");
    Scene::Load("here");
    std::vector<std::string> missing;
    const Object listener;
    Content::OnMissing.Add(&listener, [&](std::string what) { missing.push_back(what); });
    const auto load = Scene::LoadAsync("nowhere");
    // A failure must not wait for permission to activate, nor block the load queued behind it.
    load->mayActivate = false;
    bool isAnnounced = false;
    load->OnDone.Add(&listener, [&] { isAnnounced = true; });
    const auto next = Scene::LoadAsync("next");

    RunFrames();
    EXPECT_TRUE(load->failed);
    EXPECT_FALSE(load->isDone || isAnnounced);
    EXPECT_THAT(missing, ElementsAre(testing::HasSubstr("nowhere")));
    EXPECT_TRUE(FindObjectNamed("Old"));

    ASSERT_TRUE(RunUntil([&] { return next->isDone; }));
    EXPECT_FALSE(next->failed);
    EXPECT_TRUE(FindObjectNamed("New") && !FindObjectNamed("Old"));
}

TEST_F(LifeCycleTest, AListenerIsSkippedOnceItsTargetDiedDuringTheRaise)
{
    SceneObject* root = SpawnFamily();
    // Held by pointer so that the reaction can delete the event while it is being raised.
    auto event = std::make_unique<Event<std::string>>();
    Probe* first = root->Child(0)->Get<Probe>();
    EXPECT_TRUE(event->Add(first, &Probe::Note));
    EXPECT_FALSE(event->Add(first, &Probe::Note));
    event->Add(first->other.Get(), &Probe::Note);
    Probe::reactions["A.raised"] = [&](Probe& probe) {
        // Destroy leaves C in place until the frame ends, yet that is enough for its listener to
        // be skipped.
        probe.other->Owner().Destroy();
        event.reset();
    };
    Probe::TakeJournal();
    event->Raise("raised");
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.raised", "C.disabled"));
}

TEST_F(LifeCycleTest, AListenerAddedDuringARaiseHearsOnlyTheNextOne)
{
    SceneObject* root = SpawnFamily();
    Event<std::string> event;
    Probe* first = root->Child(0)->Get<Probe>();
    event.Add(first, &Probe::Note);
    Probe::reactions["A.raised"] = [&](Probe& probe) {
        event.Add(probe.other.Get(), &Probe::Note);
    };
    Probe::TakeJournal();
    event.Raise("raised");
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.raised"));
    // The reaction adds C again in this raise. The pair is already known, so C hears it once.
    event.Raise("raised");
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.raised", "C.raised"));
}

TEST_F(LifeCycleTest, APoolUsesDespawnedCopiesAgainAndSurvivesDestroyedOnes)
{
    // The original is inactive, but copies from the pool must come out active.
    const SceneObject* original = Spawn("{active: false, position: [1, 0, 0]}");
    Pool& pool = Pool::FindOrCreate("effects");
    SceneObject* first = pool.Spawn(*original, Vec3(5), Quat());
    EXPECT_NE(pool.Spawn(*original), first);
    EXPECT_TRUE(Pool::DespawnFromAny(*first));
    EXPECT_EQ(pool.Spawn(*original), first);
    // Without a given placement the copy returns to that of the original; the (5, 5, 5) of its
    // first use must not linger.
    EXPECT_EQ(first->LocalPosition(), Vec3(1, 0, 0));

    pool.Despawn(*first);
    // The destroyed copy is still waiting in the pool, so the next Spawn has to pass over it.
    first->Destroy();
    EXPECT_TRUE(pool.Spawn(*original)->IsActive());
}

} // namespace
} // namespace Engine
