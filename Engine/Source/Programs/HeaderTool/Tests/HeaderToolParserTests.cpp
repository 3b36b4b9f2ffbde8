#include "HeaderParser.h"

#include <gtest/gtest.h>

TEST(HeaderToolParser, Placeholder)
{
    EXPECT_TRUE(true);
}
