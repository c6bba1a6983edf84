// Decimal odds: the odds list's decimal forms, and decimal texts read as
// the number less the stake.
#include "engine/odds.h"

#include <gtest/gtest.h>

#include <set>

#include "base/numbers.h"
#include "engine/bet_types.h"

namespace pennant {
namespace {

TEST(DecimalOdds, EveryListedOddsHasItsOwnDecimalThatReadsAsTheFraction) {
    std::set<std::string> seen;
    for (const char* fraction : kOddsList) {
        std::string decimal = decimalOf(fraction);
        EXPECT_EQ(decimal, twoDecimals(oddsValue(fraction, 1) + 1)) << fraction;
        EXPECT_TRUE(seen.insert(decimal).second) << "two fractions share " << decimal;
        EXPECT_EQ(fractionOf(decimal), fraction);
        // A listed decimal stands exactly for its fraction, in every slot.
        for (int slot = 1; slot <= 6; ++slot) EXPECT_EQ(oddsValue(decimal, slot, true), oddsValue(fraction, slot));
    }
    EXPECT_EQ(decimalOf("EVENS"), "2.00");
    EXPECT_EQ(decimalOf("100/30"), "4.33");
    EXPECT_EQ(decimalOf("2/5"), "1.40");
    EXPECT_EQ(decimalOf("7/3"), "") << "not on the list";
}

TEST(DecimalOdds, OtherDecimalTexts) {
    struct Case {
        const char* text;
        double value;  // after the two-decimal rule
    };
    for (Case c : {Case{"1.01", 0.01}, Case{"12.345", 11.35}, Case{"5", 4}, Case{"3.5", 2.5}, Case{"101", 100}}) {
        EXPECT_DOUBLE_EQ(round2(oddsValue(c.text, 3, true)), c.value) << c.text;
    }
    EXPECT_DOUBLE_EQ(oddsValue("12.345", 3, true), 11.345);
    for (const char* bad : {"1.00", "0.5", "1.005", "12.3456", "1", ".", "1.009"})
        EXPECT_THROW(oddsValue(bad, 3, true), CalcFailure) << bad;
    // Fractions and EVENS read as ever; decimal texts only with the option on.
    EXPECT_DOUBLE_EQ(oddsValue("5/2", 3, true), 2.5);
    EXPECT_DOUBLE_EQ(oddsValue("EVENS", 3, true), 1);
    EXPECT_THROW(oddsValue("3.5", 3, false), CalcFailure);
}

}  // namespace
}  // namespace pennant
