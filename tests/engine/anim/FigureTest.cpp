/*
 * Poses the game's figure with its solver, springs and cloth, and checks where the parts end up in
 * the world. `SetUp` makes the figure and a camera that sees it. The animator moves the bones and
 * the targets, so a test that places targets itself calls `Freeze` first. Frames must then run
 * before the bones are read, as they show the result of the last solved frame.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/BipedSolver.h"
#include "engine/anim/Cloth.h"
#include "engine/anim/SpringBone.h"
#include "engine/content/Content.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace Engine {
namespace {

using Testing::Near;

class FigureTest : public Testing::EngineTest {
protected:
    FigureTest()
    {
        UseGameContent();
        // Goes in before the last root, so the list must already have one.
        options.contentRoots.insert(options.contentRoots.end() - 1,
                                    Application::ProjectFolder() / "tests/content/Figure");
    }

    void SetUp() override
    {
        EngineTest::SetUp();
        figure = Instantiate(Content::Load<SceneObject>("Templates/Figure"));
        solver = figure->Get<BipedSolver>();
        // The solver bends only figures that some camera may see.
        camera = Spawn("{position: [0, 1, -4], Camera: {}}");
    }

    // The figure must have a part of this name, because the result is dereferenced at once.
    SceneObject& Part(std::string_view name) const { return *figure->FindDescendant(name); }
    Vec3 Bone(const std::string& name) const { return Part("Bip001 " + name).Position(); }

    /// Leaves the bones and the targets to the test.
    void Freeze() const { figure->Get<Animator>()->SetEnabled(false); }

    SceneObject* figure = nullptr;
    BipedSolver* solver = nullptr;
    SceneObject* camera = nullptr;
};

TEST_F(FigureTest, HandsStayOnMovingTargetsAndElbowsNeverSnap)
{
    // One frame first, so that the elbows are compared with a pose that has been solved.
    RunFrames();
    for (int frame = 0; frame < 240; ++frame) {
        const Vec3 elbows[] = {Bone("L Forearm"), Bone("R Forearm")};
        RunFrames();
        ASSERT_THAT(Bone("L Hand"), Near(Part("LeftTarget").Position())) << frame;
        ASSERT_THAT(Bone("R Hand"), Near(Part("RightTarget").Position())) << frame;
        ASSERT_THAT(Part("Bip001 R Hand").Up(), Near(Axis::Up));
        ASSERT_THAT(Bone("L Forearm"), Near(elbows[0], 0.05f)) << frame;
        ASSERT_THAT(Bone("R Forearm"), Near(elbows[1], 0.05f)) << frame;
    }
}

TEST_F(FigureTest, AFarTargetPullsTheBodyWhichReturnsWhenTheHandsLetGo)
{
    Freeze();
    const Vec3 pelvis = Bone("Pelvis");
    const Vec3 hand = Bone("L Hand");
    Part("LeftTarget").SetPosition({-0.3f, 2.4f, 0});
    // With the right hand let go, the body is free to follow the left one up.
    solver->rightHand.positionWeight = 0;
    RunFrames(10);
    EXPECT_THAT(Bone("L Hand"), Near({-0.3f, 2.4f, 0}));
    EXPECT_GT(Bone("Pelvis").y, pelvis.y + 0.8f);

    solver->leftHand.positionWeight = 0.5f;
    RunFrames(10);
    // Half the weight puts the hand midway between its animated place and the target: from a
    // height of 1 it would come to 1.7.
    EXPECT_THAT(Bone("L Hand"), Near((hand + Vec3(-0.3f, 2.4f, 0)) / 2.0f));

    // One frame is enough to return, so no part of the pull may linger in the bones.
    solver->leftHand.positionWeight = 0;
    RunFrames();
    EXPECT_THAT(Bone("Pelvis"), Near(pelvis));
    EXPECT_THAT(Bone("L Hand"), Near(hand));
}

TEST_F(FigureTest, JointsBendOutwardsOrTowardsTheirGoals)
{
    Freeze();
    const Vec3 shoulder = Bone("R UpperArm");
    // The target is so near the shoulder that the arm has to fold, which makes the elbow's
    // direction show. Without a goal it goes outwards, along x for this arm.
    Part("RightTarget").SetPosition(shoulder + Vec3(0, 0.25f, 0));
    solver->rightHand.bendWeight = 1;
    solver->leftFoot.positionWeight = 1;
    RunFrames();
    EXPECT_GT(Bone("R Forearm").x, shoulder.x + 0.1f);
    EXPECT_THAT(Bone("L Foot"), Near(Part("Foothold").Position()));

    solver->rightHand.bendGoal = SceneObject::Create("Goal");
    // The goal lies straight ahead of the shoulder, so the elbow must now move along z instead.
    solver->rightHand.bendGoal->SetPosition(shoulder + Axis::Forward);
    RunFrames();
    EXPECT_GT(Bone("R Forearm").z, shoulder.z + 0.1f);
}

TEST_F(FigureTest, AFigureOutOfViewKeepsItsAnimatedPoseAndIsSolvedTheFrameItComesIntoView)
{
    Freeze();
    const Vec3 hand = Bone("L Hand");
    const Vec3 target = hand + Vec3(0.1f, 0.2f, 0);
    Part("LeftTarget").SetPosition(target);
    // The first place has the figure behind the camera, and the second has it far below the view.
    for (const Vec3& away : {Vec3(0, 1, 4), Vec3(0, 12, -4)}) {
        camera->SetPosition(away);
        RunFrames(2);
        EXPECT_THAT(Bone("L Hand"), Near(hand)) << "seen from " << away.y;
    }

    // Close enough that the camera may yet turn to it in this frame.
    camera->SetPosition({3, 1, -4});
    RunFrames();
    EXPECT_THAT(Bone("L Hand"), Near(target));
}

TEST_F(FigureTest, ASharedClipKeepsAFiguresOwnProportions)
{
    // Without the solver, the clip alone moves this figure.
    SceneObject* tall = Spawn(R"(
base: Templates/Figure
BipedSolver: remove
$Bip001 Pelvis: {position: [0, 2, 0]}
$Bip001 L Forearm: {position: [0, 1, 0]}
)");
    RunFrames(20);
    // The clip may sway the pelvis, but about this figure's own height.
    EXPECT_NEAR(tall->FindDescendant("Bip001 Pelvis")->Position().y, 2, 0.3f);
    EXPECT_EQ(tall->FindDescendant("Bip001 L Forearm")->LocalPosition(), Axis::Up);
}

TEST_F(FigureTest, ATailLagsBehindAMoveSettlesAndWags)
{
    Freeze();
    RunFor(2);
    // Measured from the figure, so that the move itself drops out and the lag remains.
    const auto tip = [&] { return Part("TailEnd").Position() - figure->Position(); };
    const Vec3 rest = tip();
    figure->SetPosition({0.2f, 0, 0});
    RunFrames();
    EXPECT_LT(tip().x, rest.x - 0.05f);
    RunFor(3);
    EXPECT_THAT(tip(), Near(rest, 0.005f));

    Part("Tail1").Get<SpringBone>()->SetBoneAxis({0.5f, 1, 0});
    RunFor(1);
    EXPECT_GT(glm::distance(tip(), rest), 0.05f);
}

TEST_F(FigureTest, ACapeTrailsWithoutStretchingOrEnteringTheBody)
{
    MeshRenderer& cape = *Part("Cape").Get<MeshRenderer>();
    const Mesh* modelled = cape.SharedMesh();
    const ColliderVolume hips = Part("Bip001 Pelvis").Get<Collider>()->Volume();
    const float size = glm::length(modelled->geometry.bounds.Size());
    for (int frame = 0; frame < 120; ++frame) {
        // The figure goes back by 3 units in the first half and forward by 6 in the second, so the
        // cape has to swing round and ends up trailing.
        figure->SetPosition(figure->Position() + Vec3(0.03f, 0.06f, frame < 60 ? -0.05f : 0.1f));
        RunFrames();
        const Vec3 center = Bone("Pelvis");
        // The cape's vertices are in its own space and have to be brought into the world to be
        // compared with the pelvis.
        for (const Vec3& vertex : cape.SharedMesh()->geometry.positions)
            ASSERT_GE(glm::distance(cape.Owner().PointToWorld(vertex), center), hips.radius);
        ASSERT_LT(glm::length(cape.SharedMesh()->geometry.bounds.Size()), size * 1.3f);
    }
    EXPECT_LT(cape.SharedMesh()->geometry.bounds.Min().z, modelled->geometry.bounds.Min().z - 0.1f);

    // Without the cloth, the renderer must show the very mesh it was modelled with, not a copy.
    Part("Cape").Get<Cloth>()->SetEnabled(false);
    EXPECT_EQ(cape.SharedMesh(), modelled);
}

} // namespace
} // namespace Engine
