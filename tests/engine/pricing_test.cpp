// The pure pricing core: a bet of factors and a unit stake in, the rows and
// the bonus out, for every bet type and the rules of the Lucky bets.
#include "engine/pricing.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace pennant {
namespace {

constexpr double kEvens = 1, kNR = 0;

Bet bet(BetKind kind, std::initializer_list<double> counted, double stake = 1.00) {
    std::array<double, kRows> factors;
    factors.fill(kEvens);  // the slots above the counted selections
    int n = 0;
    for (double f : counted) factors[n++] = f;
    return makeBet(kind, static_cast<int>(counted.size()), factors, Money::fromDouble(stake));
}

// A row as "count amount" with the amount by the two-decimal rule, "-" for
// an empty row: reads like the window's winnings frame.
std::string row(const std::optional<PricedRow>& r) {
    return r ? std::to_string(r->count) + " " + twoDecimals(r->amount.toDouble()) : "-";
}

struct Case {
    const char* name;
    Bet bet;
    // singles, doubles, trebles, four folds, five folds, six folds
    std::array<const char*, 6> rows;
    const char* bonus;  // "10% 8.00", " 3.00" without a percentage, "-" for none
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PriceTable : public ::testing::TestWithParam<Case> {};

TEST_P(PriceTable, RowsAndBonus) {
    const Case& c = GetParam();
    Pricing p = price(c.bet);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(row(p.rows[r]), c.rows[r]) << "row " << r + 1;
    std::string bonus = p.bonus ? (p.bonusPercent ? std::to_string(*p.bonusPercent) + "%" : "") + " " +
                                      twoDecimals(p.bonus->toDouble())
                                : "-";
    if (!p.bonus && p.bonusPercent) bonus = "percent without amount";
    EXPECT_EQ(bonus, c.bonus);
    bool anyRow = false;
    for (const auto& r : p.rows) anyRow = anyRow || r.has_value();
    EXPECT_EQ(p.pays, anyRow);
}

const char* const N = "-";
using K = BetKind;

INSTANTIATE_TEST_SUITE_P(
    EveryBetType, PriceTable,
    ::testing::Values(
        Case{"Single 8/15", bet(K::Single, {0.53}), {"1 1.53", N, N, N, N, N}, N},
        Case{"Single 8/15 placed at 1/4", bet(K::Single, {0.1325}), {"1 1.13", N, N, N, N, N}, N},
        Case{"Single reads the first of two winners", bet(K::Single, {2, 5}), {"1 3.00", N, N, N, N, N}, N},
        Case{"Single with no winner", bet(K::Single, {}), {N, N, N, N, N, N}, N},
        Case{"Double 2/1 5/2", bet(K::Double, {2, 2.5}), {N, "1 10.50", N, N, N, N}, N},
        Case{"Double with one winner", bet(K::Double, {2}), {N, N, N, N, N, N}, N},
        Case{"Treble with a non-runner", bet(K::Treble, {2, kNR, 2.5}), {N, N, "1 10.50", N, N, N}, N},
        Case{"Six Fold at evens", bet(K::SixFold, {1, 1, 1, 1, 1, 1}), {N, N, N, N, N, "1 64.00"}, N},
        Case{"Trixie 2/1 3/1 evens", bet(K::Trixie, {2, 3, kEvens}), {N, "3 26.00", "1 24.00", N, N, N}, N},
        Case{"Trixie with two winners", bet(K::Trixie, {2, 3}), {N, "1 12.00", N, N, N, N}, N},
        Case{"Trixie with one winner", bet(K::Trixie, {2}), {N, N, N, N, N, N}, N},
        Case{"Yankee at evens", bet(K::Yankee, {1, 1, 1, 1}), {N, "6 24.00", "4 32.00", "1 16.00", N, N}, N},
        Case{"Yankee with three winners is a Trixie", bet(K::Yankee, {2, 3, 1}),
             {N, "3 26.00", "1 24.00", N, N, N}, N},
        Case{"Yankee with five counted prices nothing", bet(K::Yankee, {1, 1, 1, 1, 1}), {N, N, N, N, N, N}, N},
        Case{"Canadian at evens", bet(K::Canadian, {1, 1, 1, 1, 1}),
             {N, "10 40.00", "10 80.00", "5 80.00", "1 32.00", N}, N},
        Case{"Heinz with one loser is a Canadian", bet(K::Heinz, {1, 1, 1, 1, 1}),
             {N, "10 40.00", "10 80.00", "5 80.00", "1 32.00", N}, N},
        Case{"Lucky 15 at evens", bet(K::Lucky15, {1, 1, 1, 1}),
             {"4 8.00", "6 24.00", "4 32.00", "1 16.00", N, N}, "10% 8.00"},
        Case{"Lucky 15 with a non-runner has no bonus", bet(K::Lucky15, {1, 1, kNR, 1}),
             {"4 7.00", "6 18.00", "4 20.00", "1 8.00", N, N}, N},
        Case{"Lucky 15 with odds that round to nothing has no bonus", bet(K::Lucky15, {1, 1, 0.0, 1}),
             {"4 7.00", "6 18.00", "4 20.00", "1 8.00", N, N}, N},
        Case{"Lucky 15 with three winners", bet(K::Lucky15, {2, 3, 1}),
             {"3 9.00", "3 26.00", "1 24.00", N, N, N}, N},
        Case{"Lucky 15 with two winners", bet(K::Lucky15, {2, 3}), {"2 7.00", "1 12.00", N, N, N, N}, N},
        Case{"Lucky 15 pays a lone winner twice", bet(K::Lucky15, {2}), {"1 3.00", N, N, N, N, N}, " 3.00"},
        Case{"Lucky 31 at evens", bet(K::Lucky31, {1, 1, 1, 1, 1}),
             {"5 10.00", "10 40.00", "10 80.00", "5 80.00", "1 32.00", N}, "20% 48.40"},
        Case{"Lucky 31 with four winners has no bonus", bet(K::Lucky31, {1, 1, 1, 1}),
             {"4 8.00", "6 24.00", "4 32.00", "1 16.00", N, N}, N},
        Case{"Lucky 31 pays a lone winner twice", bet(K::Lucky31, {4}), {"1 5.00", N, N, N, N, N}, " 5.00"},
        Case{"Lucky 63 at evens", bet(K::Lucky63, {1, 1, 1, 1, 1, 1}),
             {"6 12.00", "15 60.00", "20 160.00", "15 240.00", "6 192.00", "1 64.00"}, "25% 182.00"},
        Case{"Lucky 63 with five winners pays 10%", bet(K::Lucky63, {1, 1, 1, 1, 1}),
             {"5 10.00", "10 40.00", "10 80.00", "5 80.00", "1 32.00", N}, "10% 24.20"},
        Case{"Lucky 63 with five winners pays 10% despite a non-runner", bet(K::Lucky63, {1, 1, 1, 1, kNR}),
             {"5 9.00", "10 32.00", "10 56.00", "5 48.00", "1 16.00", N}, "10% 16.10"},
        Case{"Lucky 63 with a non-runner among six has no bonus", bet(K::Lucky63, {1, 1, 1, 1, 1, kNR}),
             {"6 11.00", "15 50.00", "20 120.00", "15 160.00", "6 112.00", "1 32.00"}, N},
        Case{"Lucky 63 with no winner", bet(K::Lucky63, {}), {N, N, N, N, N, N}, N},
        Case{"Patent 2/1 3/1 evens", bet(K::Patent, {2, 3, kEvens}), {"3 9.00", "3 26.00", "1 24.00", N, N, N}, N},
        Case{"Patent with two winners", bet(K::Patent, {2, 3}), {"2 7.00", "1 12.00", N, N, N, N}, N},
        Case{"Patent with one winner is the single alone, not paid twice", bet(K::Patent, {2}),
             {"1 3.00", N, N, N, N, N}, N},
        Case{"Patent with no winner", bet(K::Patent, {}), {N, N, N, N, N, N}, N},
        Case{"Patent with a non-runner", bet(K::Patent, {2, kNR, 3}), {"3 8.00", "3 19.00", "1 12.00", N, N, N}, N},
        Case{"Patent placed at 1/4", bet(K::Patent, {0.5, 0.75, 0.25}),
             {"3 4.50", "3 6.69", "1 3.28", N, N, N}, N}));

// The Lucky singles sum the stake-times-factor products unrounded and round
// once; a single paid alone rounds its own product.
TEST(LuckySingles, RoundOnceOverTheSummedProducts) {
    // 0.05 x 0.1325 = 0.006625 each: four products sum to 0.0265 exactly,
    // where four separately rounded products would give 0.0264.
    Pricing p = price(bet(BetKind::Lucky15, {0.1325, 0.1325, 0.1325, 0.1325}, 0.05));
    ASSERT_TRUE(p.rows[kSingles]);
    EXPECT_EQ(p.rows[kSingles]->amount, Money::fromUnits(2265));
}

// The bonus base takes the multiples as shown, with two decimals, and the
// singles as they stand.
TEST(LuckyBonus, TakesTheMultiplesAsShown) {
    Bet b = bet(BetKind::Lucky15, {0.1325, 0.1325, 0.1325, 0.1325}, 0.05);
    Pricing p = price(b);
    Money base = p.rows[kSingles]->amount;
    for (int r = kDoubles; r <= kFourFolds; ++r) base += shownAmount(p.rows[r]->amount);
    ASSERT_TRUE(p.bonus);
    EXPECT_EQ(*p.bonus, Money::fromDouble(base.toDouble() * 10 / 100));
    Money unrounded = p.rows[kSingles]->amount;
    for (int r = kDoubles; r <= kFourFolds; ++r) unrounded += p.rows[r]->amount;
    EXPECT_NE(base, unrounded);  // the case shows the difference
}

// The legs of each-way bets with Rule 4 and dead heats, as bookmakers
// settle them: a bet of one part per row of the table, summed.
struct PartCase {
    const char* name;
    BetKind kind;
    double stake;
    double fraction;  // the place part's share of the odds
    // Per selection: odds value, won (else placed), deduction, dead heat.
    struct Leg {
        double odds;
        bool won;
        int deduction = 0;
        std::optional<DeadHeat> deadHeat = std::nullopt;
    };
    std::vector<Leg> legs;
    const char* total;  // both parts, the TOTAL the window shows (tax 0)
    const char* winPart;
    const char* placePart;
};

void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }

class EachWay : public ::testing::TestWithParam<PartCase> {};

// A part numbers its own counted selections: the win part counts the
// winners, the place part the winners and the placed.
Pricing pricePart(const PartCase& c, bool winPart) {
    std::array<double, kRows> factors;
    factors.fill(1.0);
    int k = 0;
    for (const PartCase::Leg& leg : c.legs) {
        if (winPart && !leg.won) continue;
        // The dead heat belongs to the part in which the leg was decided.
        bool decided = winPart == leg.won;
        factors[k++] = legFactor(leg.odds, false, winPart ? 1.0 : c.fraction, leg.deduction,
                                 decided ? leg.deadHeat : std::nullopt);
    }
    Bet b = makeBet(c.kind, k, factors, Money::fromDouble(c.stake));
    b.luckyBonus = winPart;
    return price(b);
}

TEST_P(EachWay, PartsAndTotal) {
    const PartCase& c = GetParam();
    Pricing win = pricePart(c, true), place = pricePart(c, false);
    EXPECT_EQ(twoDecimals(shownTotal(combineParts(win, place)).toDouble()), c.total);
    EXPECT_EQ(twoDecimals(shownTotal(win).toDouble()), c.winPart);
    EXPECT_EQ(twoDecimals(shownTotal(place).toDouble()), c.placePart);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedCases, EachWay,
    ::testing::Values(
        PartCase{"10 each way at 12/1 placed, 1/4", K::Single, 10, 0.25, {{12, false}}, "40.00", "0.00", "40.00"},
        PartCase{"10 each way at 12/1 won, 1/4", K::Single, 10, 0.25, {{12, true}}, "170.00", "130.00", "40.00"},
        PartCase{"5 each-way double at 4/1 4/1, both won, 1/4", K::Double, 5, 0.25, {{4, true}, {4, true}},
                 "145.00", "125.00", "20.00"},
        PartCase{"1 each-way double at 10/1 10/1, both won, 1/5", K::Double, 1, 0.2, {{10, true}, {10, true}},
                 "130.00", "121.00", "9.00"},
        PartCase{"the same, one won and one placed", K::Double, 1, 0.2, {{10, true}, {10, false}}, "9.00", "0.00",
                 "9.00"},
        PartCase{"the same, both placed", K::Double, 1, 0.2, {{10, false}, {10, false}}, "9.00", "0.00", "9.00"},
        PartCase{"15 each way at 9/2 placed, 1/5", K::Single, 15, 0.2, {{4.5, false}}, "28.50", "0.00", "28.50"},
        PartCase{"10 each way at 7/4 won, 1/5, Rule 4 35p", K::Single, 10, 0.2, {{1.75, true, 35}}, "33.65",
                 "21.38", "12.28"},
        PartCase{"20 each way at 16/1 placed in a dead heat 1/2, 1/4", K::Single, 20, 0.25,
                 {{16, false, 0, DeadHeat{1, 2}}}, "50.00", "0.00", "50.00"},
        PartCase{"a lone Lucky 15 winner is paid twice in the win part only", K::Lucky15, 1, 0.25, {{2, true}},
                 "7.50", "6.00", "1.50"}));

TEST(LegFactor, Rule4DeadHeatAndExactOdds) {
    EXPECT_DOUBLE_EQ(legFactor(5, false, 1, 20, std::nullopt), 4.0);  // 10 at 5/1, 20p: 50.00
    EXPECT_DOUBLE_EQ(legFactor(10, false, 1, 0, DeadHeat{1, 2}), 4.5);  // 10 at 10/1, dead heat: 55.00
    EXPECT_DOUBLE_EQ(legFactor(10.0 / 3, false, 1, 0, std::nullopt), 3.33);
    EXPECT_DOUBLE_EQ(legFactor(10.0 / 3, true, 1, 0, std::nullopt), 10.0 / 3);
    EXPECT_DOUBLE_EQ(legFactor(1, false, 1, 0, DeadHeat{1, 3}), -1.0 / 3);  // a dead heat may pay less than the stake
}

// A dead heat that leaves a factor of zero keeps the Lucky bonus; a
// non-runner forfeits it.
TEST(LuckyBonus, LooksAtTheFactorsBeforeRule4AndDeadHeats) {
    std::array<double, kRows> factors = {1, 1, 1, legFactor(1, false, 1, 0, DeadHeat{1, 2}), 1, 1};
    Bet b = makeBet(BetKind::Lucky15, 4, factors, Money::fromDouble(1));
    ASSERT_EQ(b.factors[3], 0.0);
    b.bonusFactors[3] = 1;
    EXPECT_TRUE(price(b).bonus);
    b.bonusFactors[3] = 0;
    EXPECT_FALSE(price(b).bonus);
}

TEST(Price, AnAmountBeyondMoneyIsACalcFailure) {
    EXPECT_THROW(price(bet(BetKind::SixFold, {998, 998, 998, 998, 998, 998}, 1000)), CalcFailure);
}

}  // namespace
}  // namespace pennant
