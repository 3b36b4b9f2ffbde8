/*
 * Checks that ensure hands back its condition and that a failed check ends the process.
 */
#include "Misc/AssertionMacros.h"

#include <gtest/gtest.h>

TEST(AssertionMacros, EnsureReturnsTheCondition)
{
    EXPECT_TRUE(ensure(1 + 1 == 2));
    EXPECT_FALSE(ensure(1 + 1 == 3));
}

TEST(AssertionMacrosDeathTest, CheckStopsTheProgram)
{
    EXPECT_DEATH(check(false), "Assertion failed");
}
