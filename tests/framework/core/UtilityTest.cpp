/*
 * Checks number and time formatting, weighted choice, angles, and the helpers that fill, clear and
 * pool scene objects. The plain functions are tested without the engine, while the object helpers
 * need its fixture. Those tests compare object identity, to tell a reused object from a new one.
 */
#include "framework/core/util/Utility.h"

#include "framework/core/util/NumberExtensions.h"
#include "framework/core/util/TransformExtension.h"
#include "tests/support/EngineTest.h"

namespace OrbPackage {
namespace {

using Engine::SceneObject;

TEST(NumberTexts, AreShortened)
{
    // The unit is chosen before rounding, so 999,950 becomes 1000K rather than 1M. The half in
    // 1.05 rounds up, and the negative number is not shortened.
    const std::pair<std::int64_t, std::string> cases[] = {{999, "999"},
                                                          {1000, "1K"},
                                                          {1050, "1.1K"},
                                                          {999'950, "1000K"},
                                                          {2'500'000'000, "2.5G"},
                                                          {-5000, "-5000"},
                                                          {INT64_MAX, "9.2E"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(LongExtension::ToFormatted(number), text);
    EXPECT_EQ(IntExtension::ToOrdinal(2, true), "2ND");
    EXPECT_EQ(IntExtension::ToOrdinal(21, false), "21th");
}

TEST(NumberTexts, TimesRoundUpOrAreCut)
{
    // Without decimals a started second counts in full, away from zero: 59.2 becomes 60 and reads
    // 01:00, and -5.5 reads -00:06. With decimals the rest is cut, so 59.999 stays 00:59.99.
    const std::tuple<float, int, std::string> cases[] = {
        {0, 0, "00:00"},         {59.2f, 0, "01:00"},     {3599.5f, 0, "1:00:00"},
        {-5.5f, 0, "-00:06"},    {65.25f, 2, "01:05.25"}, {1.3f, 1, "00:01.3"},
        {59.999f, 2, "00:59.99"}};
    for (const auto& [seconds, decimals, text] : cases)
        EXPECT_EQ(FloatExtension::ToTimeFormatted(seconds, decimals), text);
}

TEST(Utility, WeightedChoiceFollowsTheWeights)
{
    // A fixed seed makes the draws the same on each run, so the tolerance below can't fail at
    // random.
    Engine::Random::Shared().Seed(1);
    std::array<int, 4> counts{};
    for (int i = 0; i < 2000; ++i) {
        ++counts.at(Utility::GetRandSelect(std::vector{0, 1, 0, 3}));
        ++counts.at(Utility::GetRandSelect(std::vector{0.0f, 0.5f, 0.0f, 1.5f}));
    }
    EXPECT_EQ(counts[0] + counts[2], 0);
    // Both weightings give index 1 one part in four, 1 of 4 and 0.5 of 2, so 4000 draws should
    // give about 1000.
    EXPECT_NEAR(counts[1], 1000, 100);
    // When no weight is positive the answer is the first index.
    EXPECT_EQ(Utility::GetRandSelect(std::vector{0, 0}), 0);
}

TEST(Utility, AnglesRunAnticlockwiseFromTheRight)
{
    // 225 must come back as 225 and not as -135, although -45 stays negative, so the result is not
    // limited to the -180 to 180 of a plain atan2.
    for (float degrees : {-45.0f, 0.0f, 90.0f, 225.0f})
        EXPECT_NEAR(Vector2Extension::Angle(FloatExtension::Deg2Vector2(degrees)), degrees, 0.001f);
}

using ObjectUtilities = Testing::EngineTest;

TEST_F(ObjectUtilities, FillingKeepsALiveCopyOfTheSameTemplate)
{
    const auto hat = SceneObject::CreateTemplate("Hat");
    SceneObject* anchor = SceneObject::Create("Anchor");
    SceneObject* first = TransformExtension::FillObject(anchor, hat.get(), true);
    const SceneObject* other = SceneObject::Create("Other", anchor);
    // A parent sorts before its child, and a later sibling after an earlier one.
    EXPECT_EQ(TransformExtension::CompareHierchyIndex(anchor, first), -1);
    EXPECT_EQ(TransformExtension::CompareHierchyIndex(other, first), 1);

    first->SetActive(false);
    // The copy is found although it is inactive; it is switched on again, and the anchor's other
    // child is removed.
    EXPECT_EQ(TransformExtension::FillObject(anchor, hat.get(), true), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(other->IsDestroyed());

    TransformExtension::Clear(anchor);
    // After Clear the old copy is on its way out and must not be reused, so a new one is made.
    EXPECT_FALSE(TransformExtension::FillObject(anchor, hat.get(), true)->IsDestroyed());
}

TEST_F(ObjectUtilities, OnlyWhatAPoolSpawnedGoesBackToIt)
{
    const auto spark = SceneObject::CreateTemplate("Spark");
    SceneObject* stranger = SceneObject::Create("Stranger");
    SceneObject* spawned = Utility::Spawn("Effects", spark.get(), stranger);

    // The pool exists but did not spawn this object, so it is left alone and stays active.
    Utility::DespawnToPool("Effects", stranger, true);
    EXPECT_TRUE(stranger->IsActive());
    Utility::DespawnToPool("Effects", spawned, true);
    // On its return the object leaves the parent it was spawned under, so it no longer depends on
    // that parent's life.
    EXPECT_NE(spawned->Parent(), stranger);
    EXPECT_EQ(Utility::Spawn("Effects", spark.get()), spawned);
    // With no pool of that name the object is simply switched off.
    Utility::Despawn("NoSuchPool", stranger, true);
    EXPECT_FALSE(stranger->IsActive());
}

} // namespace
} // namespace OrbPackage
