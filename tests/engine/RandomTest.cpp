/*
 * Checks the shared random generator: equal seeds replay equal draws, integer ranges leave out
 * their upper bound, and float draws stay within both bounds. The generator keeps one static
 * state, so each test seeds it before drawing, which fixes the sequence it sees. Two parameterised
 * suites sweep many draws over a table of bounds; the other tests handle extreme bounds, rounding
 * at the top draw and the spread of the unit draw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Random.h"

using engine::Random;

namespace {

TEST(RandomTest, SameSeedGivesTheSameDraws) {
    auto draw = [](std::uint64_t seed) {
        Random::InitState(seed);
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::Range(-2.0f, 2.0f));
            out.push_back(Random::value());
        }
        return out;
    };
    std::vector<float> first = draw(20240601);
    EXPECT_EQ(draw(20240601), first);
    EXPECT_NE(draw(20240602), first);
    Random::InitState(7);
    EXPECT_EQ(Random::seed(), 7u);
}

struct IntCase {
    const char* name;
    int a, b;
    int lo, hi;  // every draw in [lo, hi]; on small ranges every value comes up
};

// GoogleTest finds this overload by argument-dependent lookup, so a failure prints the call and
// not the raw bytes of the struct.
void PrintTo(const IntCase& c, std::ostream* os) {
    *os << "Range(" << c.a << ", " << c.b << ")";
}

class IntRange : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntRange, DrawsStayInsideAndReachBothEnds) {
    const IntCase& c = GetParam();
    Random::InitState(99);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(c.a, c.b);
        ASSERT_GE(v, c.lo) << "draw " << i;
        ASSERT_LE(v, c.hi) << "draw " << i;
        seen.insert(v);
    }
    // Reaching both ends is demanded only on small ranges: with ten values, 20000 draws give each
    // about 2000 hits. The wide case spans two million values, so most of them never come up.
    if (c.hi - c.lo < 100) {
        EXPECT_EQ(*seen.begin(), c.lo);
        EXPECT_EQ(*seen.rbegin(), c.hi);
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo + 1));
    }
}

// Empty and reversed integer bounds yield the first argument: Range(3, 3) gives 3 and Range(5, 2)
// gives 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntRange,
    ::testing::Values(IntCase{"UpperExcluded", 0, 10, 0, 9}, IntCase{"Negative", -5, 5, -5, 4},
                      IntCase{"Single", 3, 4, 3, 3}, IntCase{"Empty", 3, 3, 3, 3},
                      IntCase{"Reversed", 5, 2, 5, 5}, IntCase{"EightColours", 1, 9, 1, 8},
                      IntCase{"Wide", -1000000, 1000000, -1000000, 999999}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RandomTest, ExtremeIntRangeStaysInside) {
    Random::InitState(5);
    for (int i = 0; i < 1000; ++i) {
        // The span here is 2^32 - 1, which does not fit a 32-bit int, so a width computed in int
        // would overflow.
        int v = Random::Range(INT32_MIN, INT32_MAX);
        ASSERT_LT(v, INT32_MAX);
    }
}

struct FloatCase {
    const char* name;
    float a, b;
};

class FloatRange : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatRange, DrawsStayInsideTheClosedRange) {
    const FloatCase& c = GetParam();
    // Reversed float bounds still span the interval, unlike the integer case: (4, -4) may give
    // anything in [-4, 4].
    float lo = c.a < c.b ? c.a : c.b, hi = c.a < c.b ? c.b : c.a;
    Random::InitState(11);
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Range(c.a, c.b);
        ASSERT_GE(v, lo) << "draw " << i;
        ASSERT_LE(v, hi) << "draw " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatRange,
                         ::testing::Values(FloatCase{"Unit", 0, 1},
                                           FloatCase{"Spread", -0.0127f, 7.99f},
                                           FloatCase{"Point", 2.5f, 2.5f},
                                           FloatCase{"Reversed", 4, -4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The unit draw reaches 1 exactly about once in 2^24 draws; at that draw the range
// must still end at its upper bound despite the rounding of a + (b - a).
TEST(RandomTest, FloatRangeTopDrawIsTheUpperBound) {
    const std::uint64_t seed = 3;
    Random::InitState(seed);
    long index = -1;
    for (long i = 0; i < (1L << 27); ++i) {
        if (Random::value() == 1.0f) {
            index = i;
            break;
        }
    }
    ASSERT_GE(index, 0) << "no top draw found";
    const float a = -0.0127000809f, b = 7.99000025f;
    // volatile stops the compiler from folding the sum, so the guard sees run-time rounding.
    volatile float one = 1.0f;
    ASSERT_GT(a + (b - a) * one, b) << "these bounds no longer show the rounding";
    Random::InitState(seed);
    // Relies on value() using up one NextUInt per draw: skipping index of them leaves the
    // generator right before the draw that gave 1.
    for (long i = 0; i < index; ++i)
        Random::NextUInt();
    EXPECT_EQ(Random::Range(a, b), b);
}

TEST(RandomTest, ValueCoversTheUnitRange) {
    Random::InitState(1234);
    float lo = 1, hi = 0;
    double sum = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = v < lo ? v : lo;
        hi = v > hi ? v : hi;
        sum += v;
    }
    // About 100 of the 100000 draws should fall below 0.001, and the mean has a standard error
    // near 0.0009, so these limits leave wide room.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

}  // namespace
