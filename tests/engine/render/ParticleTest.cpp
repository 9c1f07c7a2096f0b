/*
 * Runs particle systems for a set number of frames and checks how many particles live, where they
 * are and when their objects end. Sixty frames make one second. The last test needs no frames, as
 * it reads colour gradients straight from the spawned system.
 */
#include "engine/base/Clock.h"
#include "engine/render/particles/ParticleSystem.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class Particles : public Testing::EngineTest {
protected:
    ParticleSystem* System(std::string_view fields)
    {
        return Spawn(fmt::format("ParticleSystem: {{{}}}", fields))->Get<ParticleSystem>();
    }
};

TEST_F(Particles, AppearAsTheRecipeSays)
{
    // A lifetime of 5 lets no particle die within the second. Looping every 0.3 seconds bursts at
    // 0, 0.3, 0.6 and 0.9, so 4 * 2 = 8. A prewarmed system starts out full, with about 10.5 * 5 =
    // 52 particles.
    const std::pair<const char*, std::size_t> countsAfterOneSecond[] = {
        {"burst: 7", 7},
        {"burst: 7, playOnEnable: false", 0},
        {"burst: 2, bursts: [[0.5, 3], [1.5, 9]], duration: 2", 5},
        {"burst: 2, duration: 0.3, loop: true", 8},
        {"rate: 21, duration: 0.5", 10},
        {"rate: 900, maxParticles: 40", 40},
        {"rate: 10.5, loop: true, prewarm: true", 52}};
    for (const auto& [fields, count] : countsAfterOneSecond) {
        ParticleSystem* system = System(fmt::format("lifetime: 5, {}", fields));
        RunFrames(60);
        EXPECT_NEAR(system->Particles().size(), count, system->prewarm ? 2 : 0) << fields;
    }
}

TEST_F(Particles, StartWhereTheEffectWasPlacedAndCanBeSteeredAndKilled)
{
    ParticleSystem* system = System("burst: 2, direction: [0, 1, 0], speed: 1, lifetime: 9");
    // Moved after spawning but before the first frame, so the burst must start from here. The
    // scale doubles the speed too: one second at speed 1 leads 2 up.
    system->Owner().SetPosition({3, 0, 0});
    system->Owner().SetLocalScale(Vec3(2));
    RunFrames(61);
    EXPECT_LT(glm::distance(system->Particles()[0].position, Vec3(3, 2, 0)), 0.01f);

    // Less than one frame of 1/60 second, so this particle is gone after the next. The other then
    // moves to index 0.
    system->Particles()[0].remainingSeconds = 0.01f;
    system->Particles()[1].position.x = -5;
    RunFrames();
    ASSERT_EQ(system->Particles().size(), 1u);
    EXPECT_NEAR(system->Particles()[0].position.x, -5, 0.001f);
}

TEST_F(Particles, OnlyRealTimeOnesEndInAPauseAndAnEffectWaitsForItsChildren)
{
    // Handles turn false once their object is destroyed, so they can be tested afterwards.
    const Handle<ParticleSystem> paused = System("burst: 1, whenDone: Destroy");
    const Handle<SceneObject> effect = Spawn(R"(
        ParticleSystem: {burst: 1, lifetime: 0.2, realTime: true, whenDone: Destroy}
        children: {Smoke: {ParticleSystem: {burst: 1, lifetime: 2, realTime: true}}})");
    Clock::SetTimeScale(0);

    // After 1.5 seconds the effect's own particle is long gone, but the child's lives for 2, so
    // the effect must still be there.
    RunFor(1.5f);
    EXPECT_TRUE(effect);
    RunFor(1);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(paused);
}

TEST_F(Particles, AGradientIsAListOfColoursOrHasTimes)
{
    // Without times the colours are spread evenly, with red at 0.5, so 0.25 is halfway from black
    // to red. Beyond the end the last colour holds.
    const Gradient even = System("colorOverLife: ['#000000', '#ff0000', '#ffffff']")->colorOverLife;
    EXPECT_EQ(even.Evaluate(0.25f), (Color{0.5f, 0, 0}));
    EXPECT_EQ(even.Evaluate(7), Color{});

    const Gradient timed =
        System("colorOverLife: {colors: ['#000000', '#ffffff'], times: [0.5, 1]}")->colorOverLife;
    // Before the first time the first colour holds.
    EXPECT_EQ(timed.Evaluate(0.25f), (Color{0, 0, 0}));
    EXPECT_EQ(timed.Evaluate(0.75f), (Color{0.5f, 0.5f, 0.5f}));
}

} // namespace
} // namespace Engine
