// Division and remainder by a constant go by its reciprocal; they must give
// what plain division gives for every numerator, by the device's sign rules.
#include "TestBudget.h"

#include "sim/Arithmetic.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>

using namespace brackwell::sim;

namespace {

// The forms with three arguments use the reciprocal, and the plain forms with two give the
// expected result. Both operands are printed on failure.
void expectSameAsDivision(int32_t n, int32_t d)
{
    const uint32_t m = arith::reciprocal(d);
    EXPECT_EQ(arith::div(n, d, m), arith::div(n, d)) << n << " / " << d;
    EXPECT_EQ(arith::mod(n, d, m), arith::mod(n, d)) << n << " % " << d;
}

// Includes zero, both units, powers of two with their neighbours, and INT_MIN, whose magnitude
// does not fit in int32_t.
const int32_t kDivisors[] = {0,     1,     -1,      2,       -2,      3,       7,        10,      100,
                             -100,  641,   1000,    65535,   65536,   -65537,  INT_MAX,  INT_MIN, INT_MIN + 1,
                             1 << 30, -(1 << 30), 0x55555555};

} // namespace

TEST(DivisionByConstant, NumbersAtTheEdgesAndNearMultiples)
{
    for (const int32_t d : kDivisors) {
        // Crossed with the divisors this covers division by zero and INT_MIN / -1, which plain C++
        // leaves undefined.
        const int32_t numerators[] = {0, 1, -1, INT_MAX, INT_MIN, INT_MIN + 1, INT_MAX - 1};
        for (const int32_t n : numerators)
            expectSameAsDivision(n, d);
        // Around multiples of the divisor, where a quotient one short shows.
        for (int64_t k : {1, 2, 3, 99, 12345, 1 << 20}) {
            // The products are 64 bits wide so they cannot overflow, and those outside int32_t are
            // skipped. For 7 and k = 3 this tries 20, 21, 22 and their negatives.
            for (int64_t off = -1; off <= 1; ++off)
                for (const int64_t n : {k * d + off, -(k * d + off)})
                    if (n >= INT_MIN && n <= INT_MAX)
                        expectSameAsDivision(static_cast<int32_t>(n), d);
        }
    }
}

TEST(DivisionByConstant, ManyNumbers)
{
    const int runs = testbudget::fromEnvironment("BRACKWELL_PROPERTY_RUNS", 300) * 100;
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> any(INT_MIN, INT_MAX);
    for (int i = 0; i < runs; ++i) {
        const int32_t n = any(random);
        // Full-range divisors are nearly all huge, so even rounds shift them down; a shift of 30
        // leaves only -2 to 1.
        const int32_t d = i % 2 ? any(random) : any(random) >> (i % 31);
        expectSameAsDivision(n, d);
        expectSameAsDivision(n, kDivisors[static_cast<size_t>(i) % std::size(kDivisors)]);
    }
}

TEST(DivisionByConstant, DivisorsThatNeedNoReciprocal)
{
    for (const int32_t d : {0, 1, -1})
        EXPECT_EQ(arith::reciprocal(d), 0u) << d;
}
