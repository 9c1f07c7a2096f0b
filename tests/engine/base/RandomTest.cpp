/*
 * Checks that a generator's whole state travels with a copy, and which values its integer ranges
 * can give.
 */
#include "engine/base/Random.h"

#include <set>

namespace Engine {
namespace {

TEST(Random, ACopyRestoresTheSequence)
{
    Random random(5);
    const Random saved = random;
    const float first = random.Value();
    EXPECT_NE(random.Value(), first);
    random = saved;
    EXPECT_EQ(random.Value(), first);
}

TEST(Random, IntegerRangesLeaveOutTheirSecondEnd)
{
    Random random(1);
    // With 200 draws from so few values, a missing one points to the range, not to chance.
    const auto draw = [&](int min, int max) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i)
            seen.insert(random.Range(min, max));
        return seen;
    };
    EXPECT_EQ(draw(-1, 2), (std::set{-1, 0, 1}));
    // Reversed ends still leave out the second, here 0.
    EXPECT_EQ(draw(2, 0), (std::set{1, 2}));
    EXPECT_EQ(draw(3, 3), (std::set{3}));
}

} // namespace
} // namespace Engine
