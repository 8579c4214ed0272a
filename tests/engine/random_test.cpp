/*
 * Checks that a seed repeats its sequence of draws, and that whole numbers stay below the upper
 * bound unless both bounds are equal, as with 5 and 5.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <set>

namespace pier {
namespace {

TEST(Random, ASeedReplaysItsDraws) {
    seed_random(7);
    const float first = random_value();
    EXPECT_NE(random_value(), first);
    seed_random(7);
    EXPECT_EQ(random_value(), first);
}

TEST(Random, WholeNumbersLeaveOutTheUpperEnd) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random_int(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    EXPECT_EQ(random_int(5, 5), 5);
}

}  // namespace
}  // namespace pier
