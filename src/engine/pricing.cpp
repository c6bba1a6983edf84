// Every return is a money value built by the leg chain: a leg multiplies the
// money running on it by (factor + 1), each product rounded to four
// decimals. The thirteen bet types share that chain and one walk over the
// multiples; where a bet prices a thing differently on purpose (the Lucky
// singles, the bonus on the amounts as shown) it says so below.
#include "engine/pricing.h"

#include <initializer_list>

namespace pennant {

Money shownAmount(Money amount) { return Money::fromDouble(round2(amount.toDouble())); }

Bet makeBet(BetKind kind, int winners, const std::array<double, kRows>& factors, Money unitstake) {
    Bet bet;
    bet.kind = kind;
    bet.winners = winners;
    bet.factors = factors;
    bet.bonusFactors = factors;
    bet.unitstake = unitstake;
    return bet;
}

Money shownTotal(const Pricing& pricing) {
    Money total;
    for (const auto& row : pricing.rows)
        if (row) total += shownAmount(row->amount);
    if (pricing.bonus) total += shownAmount(*pricing.bonus);
    return total;
}

Pricing combineParts(const Pricing& winPart, const Pricing& placePart) {
    Pricing sum;
    sum.pays = winPart.pays || placePart.pays;
    for (std::size_t r = 0; r < sum.rows.size(); ++r) {
        const auto &a = winPart.rows[r], &b = placePart.rows[r];
        if (!a && !b) continue;
        PricedRow row;
        for (const auto& part : {a, b})
            if (part) row.count += part->count, row.amount += part->amount;
        sum.rows[r] = row;
    }
    sum.bonusPercent = winPart.bonusPercent;
    sum.bonus = winPart.bonus;
    return sum;
}

std::optional<int> readDeduction(std::string_view text) {
    if (text.empty()) return 0;
    if (text.size() > 2) return std::nullopt;
    int pence = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        pence = pence * 10 + (c - '0');
    }
    if (pence < 5 || pence > 90 || pence % 5 != 0) return std::nullopt;
    return pence;
}

bool readDeadHeat(std::string_view text, std::optional<DeadHeat>& out) {
    if (text.empty()) {
        out.reset();
        return true;
    }
    if (text.size() != 3 || text[1] != '/') return false;
    int m = text[0] - '0', n = text[2] - '0';
    if (m < 1 || n > 9 || m >= n) return false;
    out = DeadHeat{m, n};
    return true;
}

double legFactor(double oddsValue, bool exactOdds, double fraction, int deductionPence,
                 std::optional<DeadHeat> deadHeat) {
    double x = exactOdds ? oddsValue : round2(oddsValue);
    x = x * fraction;
    if (deductionPence) x = x * (100 - deductionPence) / 100;
    if (deadHeat) x = (1 + x) * deadHeat->m / deadHeat->n - 1;
    return x;
}

namespace {

int binomial(int n, int r) {
    int c = 1;
    for (int i = 1; i <= r; ++i) c = c * (n - r + i) / i;
    return c;
}

class Pricer {
public:
    explicit Pricer(const Bet& bet) : bet_(bet), k_(bet.winners) {}

    Pricing run() {
        switch (bet_.kind) {
            case BetKind::Single: straight(1); break;
            case BetKind::Double: straight(2); break;
            case BetKind::Treble: straight(3); break;
            case BetKind::FourFold: straight(4); break;
            case BetKind::FiveFold: straight(5); break;
            case BetKind::SixFold: straight(6); break;
            case BetKind::Trixie: trixie(); break;
            case BetKind::Yankee: fullCoverUpTo(4); break;
            case BetKind::Canadian: fullCoverUpTo(5); break;
            case BetKind::Heinz: fullCoverUpTo(6); break;
            case BetKind::Lucky15: lucky15(); break;
            case BetKind::Lucky31: lucky31(); break;
            case BetKind::Lucky63: lucky63(); break;
            case BetKind::Patent: patent(); break;
        }
        return out_;
    }

private:
    double factor(int slot) const { return bet_.factors[slot - 1]; }
    Money leg(Money running, int slot) const { return running.times(factor(slot)) + running; }
    Money first(int slot) const { return bet_.unitstake.times(factor(slot)) + bet_.unitstake; }

    // The accumulator over slots 1 .. legs.
    Money chain(int legs) const {
        Money r = first(1);
        for (int s = 2; s <= legs; ++s) r = leg(r, s);
        return r;
    }

    void set(int row, int count, Money amount) {
        out_.pays = true;
        out_.rows[row] = PricedRow{count, amount};
    }

    // The summed returns of every multiple of each size on the k counted
    // selections. Each multiple takes its slots in increasing order, so it
    // extends a smaller one by one leg: walking the slots depth first
    // prices each prefix once and reuses it, in the listed orders.
    std::array<Money, 7> multiples(int k) const {
        std::array<Money, 7> amounts{};
        auto walk = [&](auto& self, int from, int size, Money running) -> void {
            for (int s = from; s <= k; ++s) {
                Money r = size == 0 ? first(s) : leg(running, s);
                amounts[size + 1] += r;
                self(self, s + 1, size + 1, r);
            }
        };
        walk(walk, 1, 0, Money());
        return amounts;
    }

    // The Lucky singles: the stake-times-factor products are summed
    // unrounded and rounded once, then the stakes are added back.
    Money luckySingles(int k) const {
        double products = 0;
        for (int i = 1; i <= k; ++i) products += bet_.unitstake.toDouble() * factor(i);
        Money amount = Money::fromDouble(products);
        for (int i = 0; i < k; ++i) amount += bet_.unitstake;
        return amount;
    }

    bool anyZeroFactor() const {
        for (double f : bet_.bonusFactors)
            if (f == 0) return true;
        return false;
    }

    void straight(int legs) {
        bool pays = legs == 1 ? k_ >= 1 : k_ == legs;
        if (pays) set(legs - 1, 1, chain(legs));
    }

    void trixie() {
        if (k_ == 3) {
            set(kTrebles, 1, chain(3));
            set(kDoubles, 3, multiples(3)[2]);
        } else if (k_ == 2) {
            set(kDoubles, 1, chain(2));
        }
    }

    // Every double, treble and larger multiple of k counted selections.
    void fullCover(int k) {
        std::array<Money, 7> amounts = multiples(k);
        for (int size = k; size >= 2; --size) set(size - 1, binomial(k, size), amounts[size]);
    }

    // A Yankee, Canadian or Heinz: the full cover of the counted selections
    // it can take; two give the one double, three the Trixie.
    void fullCoverUpTo(int selections) {
        if (k_ >= 4 && k_ <= selections) fullCover(k_);
        else if (k_ == 3 || k_ == 2) trixie();
    }

    Money shownRow(int row) const { return out_.rows[row] ? shownAmount(out_.rows[row]->amount) : Money(); }

    // The bonus: a share of the singles to six-fold amounts, the multiples
    // as already shown with two decimals and the singles as `singles`
    // stand. A non-runner (or odds that round to nothing) forfeits it
    // where tested.
    void bonus(int percent, bool testZero, Money singles) {
        Money base = singles;
        for (int row = kDoubles; row <= kSixFolds; ++row) base += shownRow(row);
        out_.bonusPercent = percent;
        out_.bonus = Money::fromDouble(base.toDouble() * percent / 100);
        if (testZero && anyZeroFactor()) {
            out_.bonusPercent.reset();
            out_.bonus.reset();
        }
    }

    // Every selection of a Lucky bet counted: the full cover, then the
    // singles and the bonus on top.
    void luckyFullCover(int k, int percent) {
        fullCover(k);
        Money singles = luckySingles(k);
        set(kSingles, k, singles);
        bonus(percent, true, singles);
    }

    void lucky15() {
        if (k_ == 4) {
            luckyFullCover(4, 10);
        } else if (k_ == 3) {
            trixie();
            set(kSingles, 3, luckySingles(3));
        } else if (k_ == 2) {
            set(kDoubles, 1, chain(2));
            set(kSingles, 2, luckySingles(2));
        } else if (k_ == 1) {
            // A lone winner is paid twice: once as the single, once as the bonus.
            set(kSingles, 1, first(1));
            out_.bonus = first(1);
        }
        noBonusUnlessPaid();
    }

    // Fewer than five winners in a Lucky 31 or six in a Lucky 63: the Lucky
    // 15 rows without its bonus, but a lone winner still paid twice.
    void luckyBelowFive() {
        lucky15();
        out_.bonusPercent.reset();
        out_.bonus.reset();
        if (k_ == 1) out_.bonus = shownRow(kSingles);
    }

    void lucky31() {
        if (k_ == 5) luckyFullCover(5, 20);
        else if (k_ >= 1 && k_ <= 4) luckyBelowFive();
        noBonusUnlessPaid();
    }

    // A part that pays no bonus of any kind (the place part of an each-way bet).
    void noBonusUnlessPaid() {
        if (bet_.luckyBonus) return;
        out_.bonusPercent.reset();
        out_.bonus.reset();
    }

    void lucky63() {
        if (k_ == 6) {
            luckyFullCover(6, 25);
        } else if (k_ == 5) {
            // Five winners of six: the Lucky 31, then a 10% bonus on its rows
            // as shown, whatever the factors.
            lucky31();
            bonus(10, false, shownRow(kSingles));
        } else if (k_ >= 1 && k_ <= 4) {
            luckyBelowFive();
        }
        noBonusUnlessPaid();
    }

    // The singles as the Lucky bets take them, and the Trixie's doubles and
    // treble, with no bonus; fewer winners get the full cover of those left.
    void patent() {
        if (k_ < 1 || k_ > 3) return;
        set(kSingles, k_, luckySingles(k_));
        if (k_ >= 2) trixie();
    }

    const Bet& bet_;
    int k_;
    Pricing out_;
};

}  // namespace

Pricing price(const Bet& bet) { return Pricer(bet).run(); }

}  // namespace pennant
