/*
 * Pins the exact text of two number formatters, down to LLONG_MIN, whose magnitude does not fit a
 * long long.
 */
#include "base/Numbers.h"

#include <gtest/gtest.h>

#include <climits>

using namespace brackwell;

TEST(Numbers, ZeroPaddedAndTenthsAsPrintfWouldWriteThem)
{
    EXPECT_EQ(zeroPadded(7, 2), "07");
    EXPECT_EQ(zeroPadded(123, 2), "123");
    EXPECT_EQ(zeroPadded(-5, 2), "-5");
    // The width counts the minus sign, so 3 leaves room for one zero.
    EXPECT_EQ(zeroPadded(-5, 3), "-05");
    EXPECT_EQ(zeroPadded(LLONG_MIN, 2), "-9223372036854775808");
    EXPECT_EQ(withTenths(0), "0.0");
    EXPECT_EQ(withTenths(25), "2.5");
    EXPECT_EQ(withTenths(-5), "-0.5");
    EXPECT_EQ(withTenths(LLONG_MIN), "-922337203685477580.8");
}
