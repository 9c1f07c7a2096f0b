/*
 * Checks rounding to integers, interpolation and the conversion between Euler angles and
 * rotations. The rotation cases turn an axis and compare where it lands, which pins down both
 * handedness and order.
 */
#include "engine/base/Math.h"

#include "tests/support/Near.h"

#include <climits>
#include <cmath>

namespace Engine {
namespace {

using Testing::Near;

TEST(Math, RoundingTakesHalvesToEvenAndSaturates)
{
    const std::pair<float, int> cases[] = {
        {0.5f, 0},    {1.5f, 2}, {2.5f, 2},        {-0.5f, 0},        {-1.5f, -2},
        {2.4999f, 2}, {NAN, 0},  {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {INFINITY, INT_MAX},
    };
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, InterpolationClampsUnlessToldNotTo)
{
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4);
    EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2);
    EXPECT_EQ(LerpUnclamped(2.0f, 4.0f, 1.5f), 5);
    EXPECT_EQ(InverseLerp(2, 4, 9), 1);
    // Equal ends would divide zero by zero; the result is 0.
    EXPECT_EQ(InverseLerp(3, 3, 3), 0);
}

TEST(Math, EulerAnglesTurnAboutZThenXThenYInALeftHandedSpace)
{
    // Positive turns about y take forward to the right, and about x point forward down.
    EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, Near(Axis::Right));
    EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, Near(-Axis::Up));
    // Each pair would land elsewhere in any other order.
    EXPECT_THAT(FromEuler({90, 90, 0}) * Axis::Forward, Near(-Axis::Up));
    // The turn about z takes right to up, and the one about y leaves it there. With y first, right
    // would end up pointing back.
    EXPECT_THAT(FromEuler({0, 90, 90}) * Axis::Right, Near(Axis::Up));
    EXPECT_THAT(FromEuler({90, 0, 90}) * Axis::Right, Near(Axis::Forward));

    // The x angles stay away from 90 and 270, where different triples describe the same rotation
    // and the way back would not be unique.
    for (const Vec3& degrees : {Vec3(10, 20, 30), Vec3(300, 45, 200), Vec3(0, 359, 1)})
        EXPECT_THAT(ToEuler(FromEuler(degrees)), Near(degrees, 1e-3f));
}

} // namespace
} // namespace Engine
