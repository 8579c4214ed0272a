// Big integers, conversions and number formats.
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace pier {
namespace {

// Checks BigInt and the number helpers at the edges of the built-in types: past 64 bits, at NaN
// and infinity, at exact halves and on text that is almost a number. Conversions give a fixed
// value for such input, while a division by zero throws and bad text parses to nothing. Three
// rounding rules stand side by side: division and from_double cut toward zero, round_to_int goes
// to even, and format_number goes away from zero.
TEST(BigInt, ArithmeticCrossesSixtyFourBitsBothWays) {
    const BigInt beyond = BigInt(INT64_MAX) + 1;
    EXPECT_EQ(beyond.to_string(), "9223372036854775808");
    EXPECT_EQ(beyond - 1, INT64_MAX);
    // In 64 bits this division overflows, as 2^63 is one more than INT64_MAX; here it must give
    // that value.
    EXPECT_EQ(BigInt(INT64_MIN) / -1, beyond);
    EXPECT_EQ((beyond * beyond).to_string(), "85070591730234615865843651857942052864");
    EXPECT_EQ(beyond * beyond % 1000, 864);
    EXPECT_EQ(BigInt(UINT64_MAX), beyond * 2 - 1);
    EXPECT_LT(-beyond - 1, INT64_MIN);
    EXPECT_EQ(BigInt(-7) / 2, -3);
    EXPECT_ANY_THROW(BigInt(1) / 0);
}

TEST(BigInt, ParsesDecimalDigitsOnly) {
    // A leading zero does not mean octal: "010" is ten.
    EXPECT_EQ(BigInt::parse("010"), BigInt(10));
    EXPECT_EQ(BigInt::parse("-12"), BigInt(-12));
    for (const char* text : {"", "-", "+1", " 1", "1 ", "0x10", "1e3", "1.0", "--1"})
        EXPECT_FALSE(BigInt::parse(text)) << text;
}

TEST(BigInt, ConversionsTruncateAndSaturate) {
    EXPECT_EQ(BigInt::from_double(-2.9), -2);
    EXPECT_EQ(BigInt::from_double(-1e22).to_string(), "-10000000000000000000000");
    EXPECT_EQ(BigInt::from_double(1e181).to_double(), 1e181);
    EXPECT_EQ(BigInt::from_double(NAN), 0);
    // Infinity becomes a finite BigInt. Ten times that is beyond any double, and the way back
    // stops at DBL_MAX instead of turning infinite.
    EXPECT_EQ((BigInt::from_double(INFINITY) * 10).to_double(), DBL_MAX);
    EXPECT_EQ(BigInt::from_double(1e30).to_int(), INT_MAX);
    EXPECT_EQ(BigInt(-5'000'000'000).to_int(), INT_MIN);
}

TEST(Numbers, RoundingGoesToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {1e30, INT_MAX}, {-INFINITY, INT_MIN},
                                            {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(round_to_int(value), rounded) << value;
}

TEST(Numbers, FormatsRoundSevenDigitsHalfAwayFromZero) {
    // The value is first brought to seven digits, then to the pattern. 1.15f is really about
    // 1.14999998; it becomes 1.150000 and then 1.2, where rounding once would give 1.1. A negative
    // that rounds to zero loses its sign.
    const std::tuple<float, const char*, const char*> cases[] = {{0.15f * 100, "", "15"},
                                                                 {0.045f * 100, "0.##", "4.5"},
                                                                 {0.25f, "0.#", "0.3"},
                                                                 {1.15f, "0.#", "1.2"},
                                                                 {9.96f, "0.#", "10"},
                                                                 {-0.04f, "0.#", "0"},
                                                                 {-2.5f, "F0", "-3"},
                                                                 {5, "F1", "5.0"},
                                                                 {0.005f, "F2", "0.01"},
                                                                 {7, "00", "07"},
                                                                 {0, "0.#", "0"},
                                                                 {999'999.5f, "n0", "1,000,000"},
                                                                 {1e10f, "0", "10000000000"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(format_number(value, pattern), text) << pattern;
    // Nine digits come out whole, so an integer must not pass through the seven-digit rounding of
    // floats.
    EXPECT_EQ(format_number(-123'456'789, "n0"), "-123,456,789");
}

}  // namespace
}  // namespace pier
