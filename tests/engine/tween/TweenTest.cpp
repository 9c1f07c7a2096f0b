/*
 * Checks easing curves, interpolation and the life of tweens: start, delay, pause, killing,
 * grouping and paths. Tests create a tween on an object, run frames and compare the placement. The
 * engine advances by 1/60 second a frame, so frame counts translate directly into progress. Exact
 * comparisons mark end values that must be hit without rounding error.
 */
#include "engine/base/Clock.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace Engine {
namespace {

using Testing::Near;

class TweenTest : public Testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        object = SceneObject::Create("Object");
    }

    SceneObject* object = nullptr;
};

TEST(EaseTest, CurvesHaveTheirKnownShapes)
{
    // Bounded checks by hand: OutQuad at 0.5 is 1 - 0.5² = 0.75. OutBack and OutElastic rise above
    // 1 on the way, and a progress of 1.5 counts as 1.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0.2929f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutBack, 0.58f, 1.1f},
        {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::OutBounce, 0.5f, 0.7656f},
        {Ease::InOutBounce, 1.5f, 1.0f},    {Ease::InExpo, 0.0f, 0.0f}};
    for (const auto& [ease, t, expected] : cases)
        EXPECT_NEAR(Eased(ease, t), expected, 1e-3f) << static_cast<int>(ease);
}

TEST(TweenValues, WholeNumbersRoundHalvesToEvenAndEndExactly)
{
    // 2.5 becomes 2, while 3.5 becomes 4 and 7.5 becomes 8.
    const std::tuple<std::int64_t, std::int64_t, float, std::int64_t> cases[] = {
        {0, 5, 0.5f, 2}, {0, 7, 0.5f, 4}, {10, 5, 0.5f, 8}, {0, 3, 0.99f, 3}, {-4, 9, 1, 9}};
    for (const auto& [from, to, progress, value] : cases)
        EXPECT_EQ(Tweens::Between(from, to, progress), value)
            << from << " " << to << " " << progress;
}

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndEndsExactly)
{
    int completions = 0;
    Tweens::MoveLocal(object, Coordinate::Y, 0.3f, 1)
        .Delayed(0.5f)
        .Eased(Ease::Linear)
        .OnComplete([&] { ++completions; });
    RunFrames(15);
    // Still within the delay of 30 frames, so the tween has to start from 10.3. After 60 frames it
    // is half done, at 5.3, and x keeps the value set here.
    object->SetLocalPosition({5, 10.3f, 0});
    RunFrames(45);
    EXPECT_THAT(object->LocalPosition(), Near({5, 5.3f, 0}));
    RunFrames(60);
    EXPECT_EQ(object->LocalPosition(), Vec3(5, 0.3f, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyRealTimeTweensGoOnInAPause)
{
    Clock::SetTimeScale(0);
    // Too large for 32 bits, and floats of this size lie 512 apart, so the step of 7 would be lost
    // if the value passed through a float.
    std::int64_t count = 5'000'000'000;
    Tweens::Scale(object, Vec3(2), 0.1f);
    Tweens::Field(object, count, 5'000'000'007, 0.1f).InRealTime();
    RunFor(0.2f);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    EXPECT_EQ(count, 5'000'000'007);
}

TEST_F(TweenTest, AKilledOrOrphanedTweenSkipsItsCallbackAndItsHandleGoesDead)
{
    const auto fail = [] { FAIL(); };
    const Tween killed = Tweens::Move(object, Axis::Up, 0.1f).OnComplete(fail);
    SceneObject* doomed = SceneObject::Create("Doomed");
    // With no duration, the setter runs and destroys its owner in the step that would also
    // complete the tween.
    Tweens::Value(doomed, 0.0f, 1.0f, 0, [&](float) { doomed->DestroyNow(); }).OnComplete(fail);
    killed.Kill();
    RunFrames(2);

    const Tween first = Tweens::Move(object, Axis::Right, 0.1f);
    const Tween second = Tweens::Scale(object, Vec3(2), 0.1f);
    // A second Kill through the dead handle must not hit a tween started since.
    killed.Kill();
    EXPECT_TRUE(first.IsPlaying() && second.IsPlaying());
    RunFor(0.2f);
    EXPECT_EQ(object->Position(), Axis::Right);
}

TEST_F(TweenTest, AGroupPlaysItsMembersInTurnAndTogether)
{
    SceneObject* doomed = SceneObject::Create("Doomed");
    bool isComplete = false;
    Tween::Group(object)
        .Append(Tweens::MoveLocal(object, {4, 0, 0}, 0.5f))
        .Append(Tweens::MoveLocal(object, {4, 2, 0}, 1))
        .Join(Tweens::RotateLocal(object, {0, 0, 340}, 1))
        .Join(Tweens::Scale(doomed, Vec3(2), 1))
        .Eased(Ease::Linear)
        .OnComplete([&] { isComplete = true; });
    // The tween of a destroyed object must neither stop the group nor keep it from completing.
    doomed->Destroy();

    RunFrames(60);
    EXPECT_THAT(object->LocalPosition(), Near({4, 1, 0}));
    // From 0 to 340 the short way is 20 degrees backwards, so half of it is 350. The group lasts
    // 0.5 + 1 seconds, and frame 60 is the middle of its second part.
    EXPECT_NEAR(object->LocalEuler().z, 350, 0.01f);
    EXPECT_FALSE(isComplete);
    RunFrames(31);
    EXPECT_TRUE(isComplete);
}

TEST_F(TweenTest, ShakesAndRelativeMovesAddUpWithOtherMotion)
{
    Tweens::Shake(object, 1, 0.5f);
    RunFrames(6);
    EXPECT_GT(glm::length(object->Position()), 0.3f);

    // Starts while the first shake is still running. Both must take back their whole offset,
    // leaving the relative move and the step to the right.
    Tweens::Shake(object, 1, 0.5f);
    Tweens::MoveBy(object, {0, 2, 0}, 0.5f);
    RunFrames(10);
    object->SetPosition(object->Position() + Axis::Right);
    RunFor(1);
    EXPECT_THAT(object->Position(), Near({1, 2, 0}));
}

TEST_F(TweenTest, ALoopingPathKeepsAnEvenSpeedAcrossItsSeam)
{
    // The sections differ in length, from 1 to about 4.2, so equal time for each would give uneven
    // steps. First and last point coincide, and 240 frames cross that seam.
    const Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {4, 3, 0}, {0, 2, 0}, {0, 0, 0}};
    const Tween tween = Tweens::FollowPath(object, points, 2).Looping();
    std::vector<float> steps;
    for (int frame = 0; frame < 240; ++frame) {
        const Vec3 before = object->Position();
        RunFrames();
        steps.push_back(glm::distance(before, object->Position()));
    }
    EXPECT_LT(std::ranges::max(steps), std::ranges::min(steps) * 1.5f);

    tween.Pause();
    RunFrames(30);
    // Two full rounds of 2 seconds end at the start, and the pause keeps the object there.
    EXPECT_THAT(object->Position(), Near({}, 0.01f));
}

} // namespace
} // namespace Engine
