/*
 * Checks the prices the main-window model shows for worked bets entered through EngineFixture at a
 * 1.00 stake. One parameterised test reads each case's count and amount labels from singles
 * through the bonus row, then the total and payout. Separate tests cover tax on winnings and an
 * each-way Patent. A last test checks how single odds become factors, rounded to two places before
 * place terms divide them.
 */
#include <gtest/gtest.h>

#include "app/frm_main_fixture.h"

namespace pennant::testing {
namespace {

// Count and amount labels of the winnings rows, singles to bonus, then
// TOTAL and PAYOUT, as the window shows them.
struct Expected {
    // Seven labels each, from 30 and from 37: singles up to sixfolds, then the bonus; an empty
    // string means the label is blank.
    std::array<const char*, 7> counts;
    std::array<const char*, 7> amounts;
    const char* total;
    const char* payout;
};

struct PriceCase {
    const char* name;
    const char* type;
    std::vector<Sel> sels;
    Terms terms;
    Expected expected;
};

// Lets gtest name a failing case by its name instead of printing its bytes.
void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }

class Pricing : public EngineFixture, public ::testing::WithParamInterface<PriceCase> {};

// Tax is on the stake by default, so label 47 stays blank and total equals payout in every case.
TEST_P(Pricing, ShowsTheRowsOfTheBet) {
    const PriceCase& c = GetParam();
    enter(c.type, c.sels, "1.00", c.terms);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(L(30 + i), c.expected.counts[i]) << "count label " << 30 + i;
        EXPECT_EQ(L(37 + i), c.expected.amounts[i]) << "amount label " << 37 + i;
    }
    EXPECT_EQ(L(45), c.expected.total);
    EXPECT_EQ(L(49), c.expected.payout);
    EXPECT_EQ(L(47), "");
    EXPECT_TRUE(platform.messages.empty());
}

const std::vector<Sel> kFourEvens = {W("EVENS"), W("EVENS"), W("EVENS"), W("EVENS")};

// 8/15 reads as 0.53, so the single pays 1.53, and at a quarter 1 + 0.1325 = 1.13. A Trixie at
// 2/1, 3/1 and evens pays doubles 12 + 6 + 8 = 26 and a treble of 3 × 4 × 2 = 24. The bonus is a
// percentage of the other rows: 20% of 242.00 is 48.40 for five evens in a Lucky 31, and 25% of
// 728.00 is 182.00 for six in a Lucky 63. A one-winner Lucky bet pays its single again as the
// bonus.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, Pricing,
    ::testing::Values(
        PriceCase{"SingleEightFifteen", "Single", {W("8/15")}, Terms::ToWin,
                  {{"1", "", "", "", "", "", ""}, {"1.53", "", "", "", "", "", ""}, "1.53", "1.53"}},
        PriceCase{"SingleAtQuarterOdds", "Single", {W("8/15")}, Terms::Place4,
                  {{"1", "", "", "", "", "", ""}, {"1.13", "", "", "", "", "", ""}, "1.13", "1.13"}},
        PriceCase{"SingleWithoutWinner", "Single", {X("8/15")}, Terms::ToWin,
                  {{"", "", "", "", "", "", ""}, {"", "", "", "", "", "", ""}, "", ""}},
        PriceCase{"Double", "Double", {W("2/1"), W("5/2")}, Terms::ToWin,
                  {{"", "1", "", "", "", "", ""}, {"", "10.50", "", "", "", "", ""}, "10.50", "10.50"}},
        PriceCase{"DoubleWithALoser", "Double", {W("2/1"), X("5/2")}, Terms::ToWin,
                  {{"", "", "", "", "", "", ""}, {"", "", "", "", "", "", ""}, "", ""}},
        PriceCase{"TrebleWithNonRunner", "Treble", {W("2/1"), N(), W("5/2")}, Terms::ToWin,
                  {{"", "", "1", "", "", "", ""}, {"", "", "10.50", "", "", "", ""}, "10.50", "10.50"}},
        PriceCase{"Trixie", "Trixie", {W("2/1"), W("3/1"), W("EVENS")}, Terms::ToWin,
                  {{"", "3", "1", "", "", "", ""}, {"", "26.00", "24.00", "", "", "", ""}, "50.00", "50.00"}},
        PriceCase{"TrixieTwoWinners", "Trixie", {W("2/1"), X("3/1"), W("EVENS")}, Terms::ToWin,
                  {{"", "1", "", "", "", "", ""}, {"", "6.00", "", "", "", "", ""}, "6.00", "6.00"}},
        PriceCase{"TrixieOneWinner", "Trixie", {W("2/1")}, Terms::ToWin,
                  {{"", "", "", "", "", "", ""}, {"", "", "", "", "", "", ""}, "", ""}},
        PriceCase{"YankeeAllEvens", "Yankee", kFourEvens, Terms::ToWin,
                  {{"", "6", "4", "1", "", "", ""}, {"", "24.00", "32.00", "16.00", "", "", ""}, "72.00", "72.00"}},
        PriceCase{"YankeeThreeWinners", "Yankee", {W("EVENS"), W("EVENS"), W("EVENS")}, Terms::ToWin,
                  {{"", "3", "1", "", "", "", ""}, {"", "12.00", "8.00", "", "", "", ""}, "20.00", "20.00"}},
        PriceCase{"YankeeTwoWinners", "Yankee", {W("EVENS"), W("EVENS")}, Terms::ToWin,
                  {{"", "1", "", "", "", "", ""}, {"", "4.00", "", "", "", "", ""}, "4.00", "4.00"}},
        PriceCase{"Lucky15AllEvens", "Lucky 15", kFourEvens, Terms::ToWin,
                  {{"4", "6", "4", "1", "", "", "10%"},
                   {"8.00", "24.00", "32.00", "16.00", "", "", "8.00"}, "88.00", "88.00"}},
        PriceCase{"Lucky15WithNonRunner", "Lucky 15", {W("EVENS"), W("EVENS"), W("EVENS"), N()}, Terms::ToWin,
                  {{"4", "6", "4", "1", "", "", ""}, {"7.00", "18.00", "20.00", "8.00", "", "", ""}, "53.00", "53.00"}},
        PriceCase{"Lucky15OneWinnerPaidTwice", "Lucky 15", {W("2/1")}, Terms::ToWin,
                  {{"1", "", "", "", "", "", ""}, {"3.00", "", "", "", "", "", "3.00"}, "6.00", "6.00"}},
        PriceCase{"Lucky31FourWinnersNoBonus", "Lucky 31", kFourEvens, Terms::ToWin,
                  {{"4", "6", "4", "1", "", "", ""},
                   {"8.00", "24.00", "32.00", "16.00", "", "", ""}, "80.00", "80.00"}},
        PriceCase{"Lucky31OneWinnerPaidTwice", "Lucky 31", {X(), W("2/1")}, Terms::ToWin,
                  {{"1", "", "", "", "", "", ""}, {"3.00", "", "", "", "", "", "3.00"}, "6.00", "6.00"}},
        PriceCase{"Lucky31FiveEvens", "Lucky 31",
                  {W("EVENS"), W("EVENS"), W("EVENS"), W("EVENS"), W("EVENS")}, Terms::ToWin,
                  {{"5", "10", "10", "5", "1", "", "20%"},
                   {"10.00", "40.00", "80.00", "80.00", "32.00", "", "48.40"}, "290.40", "290.40"}},
        PriceCase{"Lucky63FiveWinnersOneNonRunner", "Lucky 63",
                  {W("EVENS"), W("EVENS"), W("EVENS"), W("EVENS"), N()}, Terms::ToWin,
                  {{"5", "10", "10", "5", "1", "", "10%"},
                   {"9.00", "32.00", "56.00", "48.00", "16.00", "", "16.10"}, "177.10", "177.10"}},
        PriceCase{"HeinzWithOneLoserIsACanadian", "Heinz",
                  {W("EVENS"), W("EVENS"), X(), W("EVENS"), W("EVENS"), W("EVENS")}, Terms::ToWin,
                  {{"", "10", "10", "5", "1", "", ""},
                   {"", "40.00", "80.00", "80.00", "32.00", "", ""}, "232.00", "232.00"}},
        PriceCase{"Lucky63SixEvens", "Lucky 63",
                  {W("EVENS"), W("EVENS"), W("EVENS"), W("EVENS"), W("EVENS"), W("EVENS")}, Terms::ToWin,
                  {{"6", "15", "20", "15", "6", "1", "25%"},
                   {"12.00", "60.00", "160.00", "240.00", "192.00", "64.00", "182.00"}, "910.00", "910.00"}},
        PriceCase{"Lucky15AtQuarterOdds", "Lucky 15", kFourEvens, Terms::Place4,
                  {{"4", "6", "4", "1", "", "", "10%"},
                   {"5.00", "9.38", "7.81", "2.44", "", "", "2.46"}, "27.09", "27.09"}}),
    [](const auto& info) { return std::string(info.param.name); });

// With tax off the stake, label 61 is the stake alone, and 9% of the 50.00 winnings, 4.50, comes
// off the payout: 45.50.
TEST_F(EngineFixture, TrixieTaxedOnWinnings) {
    m.setCheck1(false);
    enter("Trixie", {W("2/1"), W("3/1"), W("EVENS")});
    EXPECT_EQ(L(61), "4.00");
    EXPECT_EQ(L(45), "50.00");
    EXPECT_EQ(L(47), "4.50");
    EXPECT_EQ(L(49), "45.50");
}

// A Patent over three rows is 3 singles, 3 doubles and a treble, 7 bets. The singles pay 3 + 4 + 2
// = 9.00 and the doubles and treble as in the Trixie. Tax is 9% of 59.00 = 5.31, taken from the
// payout.
TEST_F(EngineFixture, PatentTaxedOnWinnings) {
    m.setCheck1(false);
    enter("Patent", {W("2/1"), W("3/1"), W("EVENS")});
    EXPECT_EQ(L(17), "3");
    EXPECT_EQ(L(18), "3");
    EXPECT_EQ(L(19), "1");
    EXPECT_EQ(L(52), "7");
    EXPECT_TRUE(m.row[2].shown);
    EXPECT_FALSE(m.row[3].shown);
    EXPECT_EQ(L(37), "9.00");
    EXPECT_EQ(L(38), "26.00");
    EXPECT_EQ(L(39), "24.00");
    EXPECT_EQ(L(43), "") << "no bonus";
    EXPECT_EQ(L(45), "59.00");
    EXPECT_EQ(L(47), "5.31");
    EXPECT_EQ(L(49), "53.69");
}

TEST_F(EngineFixture, PatentEachWay) {
    // Each way at 1/4: the win part on the two winners, the place part on
    // all three at a quarter of the odds.
    enter("Patent", {W("2/1"), W("3/1"), X("EVENS")}, "1.00", Terms::EachWay4);
    m.clickOption(FrmMain::optionFor(2, Result::Placed));
    // Fourteen bets: each of the Patent's seven has a win part and a place part.
    EXPECT_EQ(L(52), "14");
    EXPECT_EQ(L(70), "19.00");  // singles 7.00, the double 12.00
    EXPECT_EQ(L(71), "14.47");  // singles 4.50, doubles 6.69, treble 3.28
    // The place part is summed unrounded, 4.50 + 6.6875 + 3.28125 = 14.46875, and the total adds
    // the win part's 19.00.
    EXPECT_EQ(L(45), "33.47");
}

// Each odds is entered as a winning single and the model's factor read back. 13/8 is 1.625,
// rounded to 1.63 before a quarter makes it 0.4075; 8/15 rounds to 0.53 and a fifth of that is
// 0.106. A dash also divides (100-4 gives 25), and NR reads as 0.
TEST_F(EngineFixture, FactorsRoundToTwoDecimalsThenTakeThePlaceFraction) {
    const std::tuple<const char*, Terms, double> cases[] = {
        {"13/8", Terms::ToWin, 1.63},  {"13/8", Terms::Place4, 0.4075}, {"8/15", Terms::Place5, 0.106},
        {"100/30", Terms::ToWin, 3.33}, {"1/100", Terms::ToWin, 0.1},    {"100/300", Terms::ToWin, 3.33},
        {"100-4", Terms::ToWin, 25},    {"-5/2", Terms::ToWin, -2.5},    {"NR", Terms::ToWin, 0},
        {"4/9", Terms::ToWin, 0.44},
    };
    for (auto [odds, terms, factor] : cases) {
        enter("Single", {W(odds)}, "1.00", terms);
        EXPECT_DOUBLE_EQ(m.odds[0].number(), factor) << odds;
    }
}

}  // namespace
}  // namespace pennant::testing
