// The price of a bet as a pure function: the counted selections' factors
// and the unit stake go in; the counts and returns of every row, and the
// Lucky bonus, come out as money values. Nothing here knows a window.
#pragma once

#include <array>
#include <optional>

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
    Money unitstake;
};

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

}  // namespace pennant
