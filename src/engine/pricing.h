// The price of a bet as a pure function: the counted selections' factors
// and the unit stake go in; the counts and returns of every row, and the
// Lucky bonus, come out as money values. Nothing here knows a window.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "base/numbers.h"
#include "engine/bet_types.h"

namespace pennant {

struct Bet {
    BetKind kind = BetKind::Single;
    // Counted selections (Win or N/R rows), 0 .. 6.
    int winners = 0;
    // Slot n-1 holds the factor of counted selection n. Slots above
    // `winners` hold the factor of EVENS; only the Lucky bonus's test for
    // a zero factor looks at them.
    std::array<double, kRows> factors{};
    // The same factors before a Rule 4 deduction or a dead heat: the Lucky
    // bonus is forfeited by a zero among these, not among `factors`.
    std::array<double, kRows> bonusFactors{};
    Money unitstake;
    // False for the place part of an each-way bet: no bonus of any kind,
    // not even the lone Lucky winner paid twice.
    bool luckyBonus = true;
};

// A bet whose factors are what the bonus test sees too.
Bet makeBet(BetKind kind, int winners, const std::array<double, kRows>& factors, Money unitstake);

// One kind of bet that pays: how many of them, and their summed return
// with stakes, before the two-decimal rule.
struct PricedRow {
    int count = 0;
    Money amount;
    friend bool operator==(const PricedRow&, const PricedRow&) = default;
};

inline constexpr int kSingles = 0, kDoubles = 1, kTrebles = 2, kFourFolds = 3, kFiveFolds = 4, kSixFolds = 5;

struct Pricing {
    // False when the bet cannot be priced on these winners: every row empty.
    bool pays = false;
    // Singles .. six folds (index = legs - 1); empty rows pay nothing.
    std::array<std::optional<PricedRow>, 6> rows;
    std::optional<int> bonusPercent;  // 10, 20 or 25
    std::optional<Money> bonus;       // may be set without a percentage
};

// Throws CalcFailure when an amount leaves the range of money.
Pricing price(const Bet& bet);

// A money amount as the window shows it: by the two-decimal rule.
Money shownAmount(Money amount);

// The TOTAL a pricing shows: its rows and bonus, each as shown, summed.
Money shownTotal(const Pricing& pricing);

// The two parts of an each-way bet as one: each row's counts and amounts
// added (amounts before the two-decimal rule); the win part's bonus.
Pricing combineParts(const Pricing& winPart, const Pricing& placePart);

// A dead heat for a place: m/n of the stake on that leg runs on at the
// full odds. Single digits, 1 <= m < n <= 9.
struct DeadHeat {
    int m = 1, n = 2;
    friend bool operator==(const DeadHeat&, const DeadHeat&) = default;
};

// A Rule 4 deduction as typed: empty is none (0); 5, 10, ... 90 pence in
// the pound; anything else nullopt.
std::optional<int> readDeduction(std::string_view text);
// A dead heat as typed into `out`: empty is none; "m/n" in single digits
// with 1 <= m < n <= 9. False, leaving `out` alone, for anything else.
bool readDeadHeat(std::string_view text, std::optional<DeadHeat>& out);

// The factor of one leg: the odds value rounded to two decimals (unless
// the odds are taken exactly), times the fraction the part pays the odds
// at, times the Rule 4 factor for a deduction of `deductionPence` in the
// pound, then the dead heat, which may leave the factor zero or negative.
// Each step in double precision.
double legFactor(double oddsValue, bool exactOdds, double fraction, int deductionPence,
                 std::optional<DeadHeat> deadHeat);

}  // namespace pennant
