/*
 * Checks two components used during development by their effect on shared state: one uses up draws
 * of the shared random generator, the other sets the clock's time scale.
 */
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "tests/support/ModelTest.h"

namespace Testing {
namespace {

using DevelopmentAids = ModelTest;

/// The shared generator as it stands after a frame of the lag simulator's: a fresh count picked,
/// then that many draws wasted.
Engine::Random AfterLag(Engine::Random random, int count)
{
    // Range's result is dropped; the call is here to advance the copy, as picking a count does.
    random.Range(static_cast<float>(count), static_cast<float>(count));
    for (int i = 0; i < count; ++i)
        random.Range(-1, 2);
    return random;
}

TEST_F(DevelopmentAids, ALagSimulatorWastesDrawsEveryFrameOnceItsIntervalHasPassed)
{
    Engine::SceneObject* waiting =
        Spawn("LagSimuator: {_randRange: {min: 7, max: 7}, _randChangeInterval: 1000}");
    Engine::Random before = Engine::Random::Shared();
    RunFrames(3);
    EXPECT_EQ(Engine::Random::Shared().NextBits(), before.NextBits()) << "not yet due";
    waiting->Destroy();

    constexpr int Count = 7;
    Spawn("LagSimuator: {_randRange: {min: 7, max: 7}, _randChangeInterval: 0}");
    for (int frame = 0; frame < 3; ++frame) {
        // Copied anew each frame, since the comparison below itself draws from the shared
        // generator and moves it on.
        before = Engine::Random::Shared();
        RunFrames();
        EXPECT_EQ(Engine::Random::Shared().NextBits(), AfterLag(before, Count).NextBits()) << frame;
    }
}

TEST_F(DevelopmentAids, ATimeScaleChangeHoldsTheClockAtItsScaleEveryFrame)
{
    Spawn("TimeScaleChange: {_timeScale: 0.25}");
    RunFrames();
    EXPECT_FLOAT_EQ(Engine::Clock::TimeScale(), 0.25f);

    // A component that set the scale just once, at its start, would leave this 1 in place.
    Engine::Clock::SetTimeScale(1);
    RunFrames();
    EXPECT_FLOAT_EQ(Engine::Clock::TimeScale(), 0.25f);
}

} // namespace
} // namespace Testing
