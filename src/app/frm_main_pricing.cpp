// The pricing methods of the main window: each prices the bet on the window
// with the pure core and writes what it returns into the result labels,
// then formats the rows and forms the total, the tax and the payout.
#include "app/frm_main.h"

namespace pennant {
namespace {

constexpr int kCountLabel = 30;   // Label30 .. Label35: counts, singles to six folds
constexpr int kAmountLabel = 37;  // Label37 .. Label42: their amounts
constexpr int kBonusPercentLabel = 36, kBonusAmountLabel = 43;

}  // namespace

Bet FrmMain::currentBet(BetKind kind) const {
    std::array<double, kRows> factors{};
    for (int n = 0; n < kRows; ++n) factors[n] = odds[n].number();
    Bet bet = makeBet(kind, winners, factors, unitstake);
    bet.bonusFactors = plainFactors;
    return bet;
}

void FrmMain::showPricing(const Pricing& p) {
    if (!p.pays) return resetwinnings();
    for (int r = 0; r < 6; ++r) {
        if (!p.rows[r]) continue;
        Label[kCountLabel + r] = std::to_string(p.rows[r]->count);
        Label[kAmountLabel + r] = p.rows[r]->amount.text();
    }
    if (p.bonusPercent) Label[kBonusPercentLabel] = std::to_string(*p.bonusPercent) + "%";
    if (p.bonus) Label[kBonusAmountLabel] = p.bonus->text();
    formatwinnings();
    wintax();
}

void FrmMain::priceAs(BetKind kind) { showPricing(price(currentBet(kind))); }

void FrmMain::wsingle() { priceAs(BetKind::Single); }
void FrmMain::wdouble() { priceAs(BetKind::Double); }
void FrmMain::wtreble() { priceAs(BetKind::Treble); }
void FrmMain::wfour() { priceAs(BetKind::FourFold); }
void FrmMain::wfive() { priceAs(BetKind::FiveFold); }
void FrmMain::wsix() { priceAs(BetKind::SixFold); }
void FrmMain::wtrixie() { priceAs(BetKind::Trixie); }
void FrmMain::wyankee() { priceAs(BetKind::Yankee); }
void FrmMain::wcanadian() { priceAs(BetKind::Canadian); }
void FrmMain::wheinz() { priceAs(BetKind::Heinz); }
void FrmMain::wlucky15() { priceAs(BetKind::Lucky15); }
void FrmMain::wlucky31() { priceAs(BetKind::Lucky31); }
void FrmMain::wlucky63() { priceAs(BetKind::Lucky63); }
void FrmMain::wpatent() { priceAs(BetKind::Patent); }

}  // namespace pennant
