/*
 * Checks how numeric text is read, how numbers are rounded and printed, and the integer `Money`
 * type. The reading tests compare three readers that differ in strictness. `readWhole` and
 * `readTaxRate` return an empty optional to reject input, and `readLeading` never fails. The
 * rounding tests pin down two half rules: `twoDecimals` rounds halves away from zero, and `Money`
 * rounds halves to even at four places. A seeded random test then checks that `roundedText` agrees
 * with `detail::exactRoundedText` over 200,000 values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/numbers.h"

namespace pennant {
namespace {

// An empty optional in `value` means the text must be rejected.
struct WholeCase {
    const char* text;
    std::optional<double> value;
};

// Only a whole trimmed text is read. A sign, a leading or trailing point and an exponent are
// allowed. Commas, hex, inf, nan, inner blanks and trailing characters are refused. Overflow
// ("1e999") is refused, but underflow ("1e-999") reads as 0.
TEST(ReadWhole, AcceptsPlainDecimalNumbersOnly) {
    const WholeCase cases[] = {
        {"12", 12},       {" 1.5 ", 1.5},   {"\t-3\t", -3},   {"+4", 4},        {".5", 0.5},
        {"5.", 5},        {"1e3", 1000},    {"2E-2", 0.02},   {"1e+2", 100},    {"100.", 100},
        {"", {}},         {"  ", {}},       {"abc", {}},      {"1,000", {}},    {"0x10", {}},
        {"inf", {}},      {"nan", {}},      {"1d2", {}},      {"5/2", {}},      {"1e", {}},
        {".", {}},        {"-", {}},        {"1 2", {}},      {"1e999", {}},    {"1e-999", 0},
    };
    // The quotes around the text make blank-only inputs visible in a failure message.
    for (const auto& c : cases) EXPECT_EQ(readWhole(c.text), c.value) << '"' << c.text << '"';
}

// The settings reader, the tax-rate command and the command line all take
// a rate by this one rule.
TEST(ReadTaxRate, ANumberAsAWholeBelowOneHundred) {
    // "100" and "1e2" are both refused, so the upper bound is exclusive in any notation. "-5" is
    // accepted, so this reader does not check the sign.
    const WholeCase cases[] = {
        {"9", 9},       {" 17.5 ", 17.5}, {"99.9", 99.9}, {"0", 0},    {"-5", -5}, {"100", {}},   {"1e2", {}},
        {"100.01", {}}, {"250", {}},      {"", {}},       {"abc", {}}, {"9%", {}}, {"1e999", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(readTaxRate(c.text), c.value) << '"' << c.text << '"';
    // The boundary itself: 99.99 is in range and 100 is not.
    EXPECT_TRUE(taxRateInRange(99.99));
    EXPECT_FALSE(taxRateInRange(100));
}

// Leading blanks and tabs inside the number are skipped (" 1 2 " gives 12). "d" works as an
// exponent letter ("1d2" gives 100). A dangling exponent is left unread ("1e+" gives 1). No number
// at the start gives 0.
TEST(ReadLeading, TakesTheLongestNumberAtTheStart) {
    const std::pair<const char*, double> cases[] = {
        {"5/2", 5},   {" 1 2 ", 12}, {"2x", 2},     {"a/5", 0},     {"", 0},        {"-2.5abc", -2.5},
        {"1d2", 100}, {"1e", 1},     {"1e+", 1},    {"\t7\t.5", 7.5}, {"12.50", 12.5}, {"..5", 0},
        {"-", 0},     {"+3", 3},     {"1,5", 1},
    };
    for (auto [text, value] : cases) EXPECT_EQ(readLeading(text), value) << '"' << text << '"';
    // Overflow gives infinity here, where readWhole refuses it.
    EXPECT_TRUE(std::isinf(readLeading("9e999")));
}

// 1.005 and 2.675 are stored in binary a little below the half, yet they round up. This shows the
// rounding looks at fifteen significant digits, not the exact binary value.
TEST(TwoDecimalRule, RoundsHalvesAwayFromZeroAfterFifteenDigits) {
    const std::pair<double, const char*> cases[] = {
        {0.045, "0.05"},      {0.545, "0.55"},   {-0.045, "-0.05"}, {1.005, "1.01"}, {2.675, "2.68"},
        {0.5 * 9 / 100, "0.05"}, {12.5, "12.50"}, {0, "0.00"},       {-0.004, "0.00"}, {-0.0, "0.00"},
        {1.625, "1.63"},      {13.0 / 8, "1.63"}, {1e15, "1000000000000000.00"}, {-2, "-2.00"},
    };
    // A negative value that rounds to zero, and -0.0, both print "0.00" with no minus sign.
    for (auto [value, text] : cases) EXPECT_EQ(twoDecimals(value), text) << value;
    EXPECT_THROW(twoDecimals(std::numeric_limits<double>::infinity()), CalcFailure);
}

TEST(Money, RoundsProductsToFourDecimalsHalvesToEven) {
    const std::pair<double, std::int64_t> cases[] = {
        {0.00005, 0}, {0.00015, 2}, {0.00025, 2}, {1.23445, 12344}, {1.23455, 12346}, {-0.00015, -2},
        {0.1325, 1325},
    };
    for (auto [value, units] : cases) EXPECT_EQ(Money::fromDouble(value).units(), units) << value;
    // `times` rounds the product by the same rule, so 1.0 × 0.1325 gives 1325 units.
    EXPECT_EQ(Money::fromDouble(1.0).times(0.1325).units(), 1325);
    EXPECT_EQ(Money::fromUnits(105000).text(), "10.5");
    EXPECT_EQ(Money::fromUnits(-5).text(), "-0.0005");
}

// The limit lies between 9e14 and 1e15. NaN is refused, and an int64 overflow throws rather than
// wrapping.
TEST(Money, OutOfRangeIsAFailure) {
    EXPECT_THROW(Money::fromDouble(1e15), CalcFailure);
    EXPECT_THROW(Money::fromDouble(std::nan("")), CalcFailure);
    EXPECT_NO_THROW(Money::fromDouble(9e14));
    Money big = Money::fromUnits(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(big + Money::fromUnits(1), CalcFailure);
}

// `shortestForm` keeps at most fifteen significant digits and uses E notation for 1e20. `signForm`
// drops the zero before the point and puts a blank where a plus sign would go.
TEST(NumberForms, ShortestAndSignPosition) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {1, "1", " 1"},       {0.5, "0.5", " .5"},    {-25.5, "-25.5", "-25.5"}, {-0.25, "-0.25", "-.25"},
        {0, "0", " 0"},       {12, "12", " 12"},      {100, "100", " 100"},     {1.0 / 3, "0.333333333333333", " .333333333333333"},
        {1e20, "1E+20", " 1E+20"},
    };
    for (auto [value, shortest, sign] : cases) {
        EXPECT_EQ(shortestForm(value), shortest);
        EXPECT_EQ(signForm(value), sign);
    }
    // `printNumber` adds a trailing blank, and negative zero prints as plain 0.
    EXPECT_EQ(printNumber(-0.0), " 0 ");
    EXPECT_EQ(printNumber(11.5), " 11.5 ");
}

}  // namespace
}  // namespace pennant

namespace pennant {
namespace {

// The floating-point shortcut must round exactly as the decimal digits do,
// above all at the halves that amounts of four and two decimals produce.
TEST(Rounding, ShortcutAgreesWithDecimalDigits) {
    // A fixed seed makes every run draw the same cases, so a failure can be repeated.
    std::uint64_t seed = 88172645463325252ull;
    auto next = [&] {
        // One xorshift step with shifts 13, 7 and 17. The comma operator keeps it a single
        // statement.
        seed ^= seed << 13, seed ^= seed >> 7, seed ^= seed << 17;
        return seed;
    };
    const double factors[] = {2.5, 2.75, 3.33, 0.53, 1.63, 0.4075, 0.106, 1, 0.1325, 25, 0.0625};
    for (int i = 0; i < 200000; ++i) {
        // A draw of 123456789 gives 12345.6789.
        double units = static_cast<double>(next() % 100000000000ull) / 10000;  // up to 10 million, 4 decimals
        double value = units * factors[next() % std::size(factors)];
        if (next() % 3 == 0) value = -value;
        // The value becomes k/200000 for some k below 2,000,000. k = 10 gives 0.00005, a half at
        // four places, and k = 1000 gives 0.005, a half at two places.
        if (next() % 5 == 0) value = static_cast<double>(next() % 2000000) / 200000;  // many exact halves
        for (int places : {2, 4}) {
            for (HalfRule rule : {HalfRule::ToEven, HalfRule::AwayFromZero}) {
                // `ASSERT` stops at the first disagreement, so the log shows one value instead of
                // thousands.
                ASSERT_EQ(roundedText(value, places, rule), detail::exactRoundedText(value, places, rule))
                    << value << " places " << places;
            }
        }
    }
}

}  // namespace
}  // namespace pennant
