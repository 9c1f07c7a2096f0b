/*
 * Checks curve values between keys, past the ends and with wrapping.
 */
#include "engine/base/Curve.h"

namespace Engine {
namespace {

TEST(Curve, FollowsItsTangentsAndHoldsFlatSegmentsExactly)
{
    const Curve curve{.keys = {{0, 0, 0, 2}, {2, 3}, {5, 3, 0, INFINITY}, {6, 9}}};
    // Halfway to (2, 3) with a leaving tangent of 2: 0.5 * 3 + 0.125 * 2 * 2 = 2.
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 2);
    for (float time = 2; time < 6; time += 0.07f)
        EXPECT_EQ(curve.Evaluate(time), 3);
    EXPECT_EQ(curve.Evaluate(100), 9);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Curve, WrapsEachEndInItsOwnWay)
{
    Curve curve = Curve::Linear(1, 0, 3, 8);
    curve.wrapBefore = WrapMode::PingPong;
    curve.wrapAfter = WrapMode::Loop;
    // Mirrored about 1, 0.5 becomes 1.5; looping takes 5.5 there too.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(5.5f), 2);
}

} // namespace
} // namespace Engine
