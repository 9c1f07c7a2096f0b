/*
 * Places simple shapes in a scene and checks what rays, triggers and rigid bodies make of them.
 * The ray tests change the scene and cast again with no frame run in between, while the trigger
 * and body tests have to run the scene before they look. Trigger reports gather in one static
 * string, which PlaceDetector clears, so it is called before the scene runs.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace Engine {
namespace {

using Testing::Near;

/// Writes "+" for an entry and "-" for an exit, each with the other's name.
class TriggerLog final : public Component, public TriggerListener {
public:
    // The text is written first and nothing is touched after DestroyNow, which destroys this
    // component's owner in the middle of its own call.
    void OnTriggerEnter(Collider& other) override
    {
        text += "+" + other.Owner().Name();
        if (destroysItself)
            Owner().DestroyNow();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { text += "-" + other.Owner().Name(); }

    // Static, so that a test can still read it once the component has destroyed itself.
    static inline std::string text;
    int stays = 0;
    bool destroysItself = false;
};

class PhysicsTest : public Testing::EngineTest {
protected:
    template <class Shape = BoxCollider>
    static Shape* Place(std::string name, Vec3 position)
    {
        SceneObject* object = SceneObject::Create(std::move(name));
        object->SetPosition(position);
        return object->Add<Shape>();
    }

    static TriggerLog* PlaceDetector()
    {
        TriggerLog::text.clear();
        SphereCollider* volume = Place<SphereCollider>("Detector", {});
        volume->SetTrigger(true);
        return volume->Owner().Add<TriggerLog>();
    }

    // Gives an empty name for a miss. The direction is 3 long and the reach is 5, so the callers
    // also show that the reach does not grow with the direction's length.
    static std::string NameAbove(Vec3 origin, LayerMask layers = LayerMask::Everything())
    {
        const auto hit = Physics::CastRay({origin, Axis::Up * 3.0f}, 5, layers);
        return hit ? hit->collider->Owner().Name() : "";
    }
};

TEST_F(PhysicsTest, ARayFindsTheNearestOnItsLayersAndIgnoresWhatItStartsIn)
{
    const Layer holds = Layer::Define("Holds");
    Place("Around", {});
    Place<CapsuleCollider>("Far", {0, 5, 0})->Owner().SetLayer(holds);
    Place<SphereCollider>("Near", {0, 2, 0})->SetTrigger(true);

    EXPECT_EQ(NameAbove({}), "Near");
    EXPECT_EQ(NameAbove({0.55f, 1, 0}), "");
    // The reach ends at -1.1 + 5 = 3.9, just short of the capsule, whose lowest point is at 4.
    EXPECT_EQ(NameAbove({0, -1.1f, 0}, holds), "");
    const auto hit = Physics::CastRay({{}, Axis::Up}, 5, holds);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, Near({0, 4, 0}, 0.01f));
}

TEST_F(PhysicsTest, ARaySeesChangesMadeInTheSameCall)
{
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject& box = Place("Box", {0, 2, 0})->Owner();
    box.SetParent(parent);
    EXPECT_EQ(NameAbove({}), "Box");

    parent->SetPosition({10, 0, 0});
    EXPECT_EQ(NameAbove({}), "");
    EXPECT_EQ(NameAbove({10, 0, 0}), "Box");

    // Four wide around x = 10, the box now ends at x = 12, so a ray at 11.9 meets it.
    box.SetLocalScale({4, 1, 1});
    EXPECT_EQ(NameAbove({11.9f, 0, 0}), "Box");

    box.Destroy();
    EXPECT_EQ(NameAbove({10, 0, 0}), "");
}

TEST_F(PhysicsTest, TriggersReportVolumesThatOnlyTransformsMove)
{
    const TriggerLog* log = PlaceDetector();
    const Layer ghosts = Layer::Define("Ghosts");
    Layer::SetIgnored(ghosts, Layer());
    Place("Ghost", {})->Owner().SetLayer(ghosts);
    // The box's nearest corner is at (0.4, 0.4), about 0.57 from the centre: outside the sphere of
    // radius 0.5, but inside its bounds.
    SceneObject& saw = Place("Saw", {0.9f, 0.9f, 0})->Owner();
    RunFor(0.1f);
    EXPECT_EQ(TriggerLog::text, "") << "only their bounds overlap";

    saw.SetPosition({});
    RunFor(0.2f);
    saw.SetPosition({1.05f, 0, 0});
    RunFor(0.1f);
    EXPECT_EQ(TriggerLog::text, "+Saw-Saw");
    EXPECT_NEAR(log->stays, 9, 1);
}

TEST_F(PhysicsTest, AListenerMayDestroyItselfWhileMoreReportsWait)
{
    PlaceDetector()->destroysItself = true;
    Place("Part", {});
    // Both parts overlap the detector, so a second report is due when the first one destroys the
    // listener. They share a name, so either may come first.
    Place("Part", {});
    RunFor(0.1f);
    EXPECT_EQ(TriggerLog::text, "+Part");
}

TEST_F(PhysicsTest, DebrisFliesFromAnExplosionAndLandsOnSolids)
{
    Place("Ground", {0, -2.5f, 0})->SetSize({40, 1, 40});
    // Stands in the solid's way: were it not a trigger, the solid would be stopped before x = 2.5.
    Place("Trigger", {3, 0, 0})->SetTrigger(true);
    auto* solid = Place("Solid", {1, 0, 0})->Owner().Add<RigidBody>();
    auto* shapeless =
        Spawn("{position: [-1, 0, 0], RigidBody: {kinematic: true}}")->Get<RigidBody>();
    RunFrames();
    EXPECT_EQ(shapeless->Owner().Position().y, 0);

    shapeless->SetKinematic(false);
    for (RigidBody* body : {solid, shapeless})
        body->AddExplosionForce(200, {}, 4);
    EXPECT_THAT(shapeless->Velocity(), Near({-3, 0, 0}));

    RunFor(4);
    EXPECT_GT(solid->Owner().Position().x, 2.5f);
    // The ground's top is at -2 and the box rests half its height above it. The other body has no
    // collider, so it falls through.
    EXPECT_NEAR(solid->Owner().Position().y, -1.5f, 0.05f);
    EXPECT_LT(shapeless->Owner().Position().y, -50);
}

} // namespace
} // namespace Engine
