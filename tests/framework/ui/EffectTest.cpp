/*
 * Runs animators, timeouts, path movement, vertex tints and particles for set spans of time and
 * compares the result with values worked out by hand. Most tests spawn an object from a short YAML
 * text, call its components directly and advance with RunFor. Setting the clock scale to 0
 * separates effects that follow real time from those that follow game time.
 */
#include "engine/base/Clock.h"
#include "framework/ui/animators/PlacementAnimators.h"
#include "framework/ui/animators/TimedUpdatable.h"
#include "framework/ui/effects/MeshVertexColor.h"
#include "framework/ui/effects/PathMove.h"
#include "tests/support/ScreenTest.h"

namespace OrbPackage {
namespace {

using Engine::Color;
using Engine::SceneObject;

using EffectTest = Testing::ScreenTest;

TEST_F(EffectTest, MoverIsShiftedAndSlowedAndLeavesOutItsPause)
{
    SceneObject* object = Spawn(R"(
LocalPosUpdatable: {animCurve: [[0, 0], [10, 1]], initPositon: [0, 7, 0], position1: [10, 0, 0]}
LocalScaleUpdatable: {animCurve: [[0, 0], [10, 1]], scale0: 0, scale1: 10})");
    object->Get<LocalPosUpdatable>()->ShiftStartTime(2);
    object->Get<LocalPosUpdatable>()->ChangeSpeed(0.5f);
    const auto animators = object->GetAll<UpdatableMonobehaviour>();
    RunFor(1);
    std::ranges::for_each(animators, &UpdatableMonobehaviour::Pause);
    RunFor(3);
    std::ranges::for_each(animators, &UpdatableMonobehaviour::Resume);
    RunFor(1);
    // Two seconds played plus the shift of 2 make 4, and half speed turns them into 2. The curve
    // climbs from 0 to 1 in 10 seconds, so x is 2 of 10.
    EXPECT_NEAR(object->LocalPosition().x, 2, 0.03f);
    // The height stays at 7 although position1 has 0 there, so position1 is an offset from the
    // start and not a place.
    EXPECT_EQ(object->LocalPosition().y, 7);
    // The scale animator does not leave out the pause: 1 + 3 + 1 seconds make 5 of 10.
    EXPECT_NEAR(object->LocalScale().x, 5, 0.06f);
}

TEST_F(EffectTest, OnlyRealTimeColoursCycleInAPause)
{
    Show(R"(
  Real: {Label: {}, TextColorUpdatable: {colorGradient: ["#000000", "#ffffff"], isRealtime: true}}
  Game: {Label: {}, TextColorUpdatable: {colorGradient: ["#000000", "#ffffff"]}})");
    Engine::Clock::SetTimeScale(0);
    RunFor(1.5f);
    // Real has reached a middle grey although the clock stands still; Game lacks isRealtime and
    // keeps its first colour.
    EXPECT_NEAR(Get<Engine::Label>("Real").Tint().r, 0.5f, 0.03f);
    EXPECT_EQ(Get<Engine::Label>("Game").Tint().r, 0);
}

TEST_F(EffectTest, NumberCountsInRealTimeAndALaterValueEndsTheCount)
{
    Show("  Coins: {Label: {}}");
    NumberAnimQuill number;
    number.text = &Get<Engine::Label>("Coins");
    number.isFormatted = true;
    Engine::Clock::SetTimeScale(0);
    number.CountTo(500);
    // The first value was shown at once, as there was nothing to count from; this one starts a
    // count, so the text still reads "500" right after the call.
    number.CountTo(2500);
    EXPECT_EQ(number.text->Text(), "500");
    RunFor(0.55f);
    EXPECT_EQ(number.text->Text(), "2.5K");

    // Earned and spent within one frame.
    number.CountTo(9000);
    // The target is the number already on display. The count towards 9000 must still end here, or
    // it would go on during the next second.
    number.CountTo(2500);
    RunFor(1);
    EXPECT_EQ(number.text->Text(), "2.5K");
}

TEST_F(EffectTest, TimeOutsAndBurstsStartAnewWithEachEnabling)
{
    // Each of these switches its object off after two seconds, by a different component.
    for (const char* yaml : {
             "TimeToDisableUpdatable: 2",
             "TimeToDespawnUpdatable: {poolName: none, destroyTime: 2}",
             "{FragmentRigid: {_liveTime: [2, 2]}, children: {Bit: {RigidBody: {}}}}",
             "{FragmentExplo: {life: 2}, children: {Bit: {RigidBody: {}}}}",
         }) {
        SceneObject* object = Spawn(yaml);
        // The second round needs the full two seconds again, so time or state left over from the
        // first would show as an early or missing end.
        for (int round = 0; round < 2; ++round) {
            object->SetActive(true);
            RunFor(1.9f);
            EXPECT_TRUE(object->IsActive()) << yaml;
            RunFor(0.2f);
            EXPECT_FALSE(object->IsActive()) << yaml;
        }
    }
}

TEST_F(EffectTest, PathStartsOverWhenItsLengthChanges)
{
    SceneObject* object = Spawn(R"(
position: [0, 3, 0]
PathMove: {waypoint: [[0, 0, 0], [8, 0, 0]], duration: 8, speedMultiplier: 2})");
    RunFor(1);
    // Eight units in 8 seconds at double speed make 2 units after one second.
    EXPECT_NEAR(object->LocalPosition().x, 2, 0.1f);
    object->Get<PathMove>()->ChangeDuration(2);
    // The change puts the object back at its own start at once. The height of 3 comes from the
    // object, so the waypoints are relative to it.
    EXPECT_EQ(object->LocalPosition(), Engine::Vec3(0, 3, 0));
    RunFor(1.5f);
    // A pass now takes one second, so after 1.5 seconds the object is halfway through the second
    // pass, at x = 4.
    EXPECT_NEAR(object->LocalPosition().x, 4, 0.2f);
}

TEST_F(EffectTest, VertexKeysTintACopyAndRepeatAlike)
{
    Engine::Mesh source;
    const std::vector<Color> original{
        {0.5f, 0.5f, 0.5f, 0.46f}, {0.25f, 0.25f, 0.25f, 0.4f}, {0.5f, 0.5f, 0.5f, 1}};
    source.geometry.positions.resize(original.size());
    source.geometry.colors = original;
    SceneObject* object = Spawn("{MeshRenderer: {}, MeshVertexColor: {target: {meshFilter: $.}}}");
    auto* painter = object->Get<MeshVertexColor>();
    painter->target.mesh = &source;

    painter->UpdateColor({1, 0, 0}, {0, 0, 1});
    // The same call again must give the same colours; tinting the result of the first call instead
    // of the source would shift them.
    painter->UpdateColor({1, 0, 0}, {0, 0, 1});
    EXPECT_THAT(
        object->Get<Engine::MeshRenderer>()->SharedMesh()->Colors(),
        testing::ElementsAre(Color{1, 0, 0, 0.46f}, Color{0, 0, 0.5f, 0.8f * 0.4f}, original[2]));
    EXPECT_EQ(source.Colors(), original);
}

TEST_F(EffectTest, ParticlesFlyToTheirTargetAndEndThere)
{
    SceneObject* burst = Spawn(R"(
ParticleSystem: {burst: 10, speed: 0, lifetime: 5}
ParticleToPos: {_target: $Counter, _lerpSpeed: 4, _minDist: 0.25}
children: {Counter: {position: [0, 4.5, 0]}})");
    // A lifetime of 5 seconds rules out age as the reason that the particles are gone after 1.1
    // seconds.
    RunFor(0.9f);
    EXPECT_EQ(burst->Get<Engine::ParticleSystem>()->Particles().size(), 10u);
    RunFor(0.2f);
    EXPECT_TRUE(burst->Get<Engine::ParticleSystem>()->Particles().empty());
}

} // namespace
} // namespace OrbPackage
