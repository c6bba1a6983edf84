/*
 * Holds the main bet window's model: each of a user's changes sets its field and calls the
 * matching handler, and the handlers end in stake() and Main(). Main clears the unconfirmed-odds
 * flags, turns the rows into leg factors with scanPart and prices the bet named exactly by Combo7,
 * once for plain terms or as a win part and a place part summed for each-way terms. stake() works
 * the number of bets and the unit stake into the total-stake labels. A CalcFailure during pricing
 * ends in inputError, which counts it, shows the message and puts every row's odds back to evens.
 */
#include "app/frm_main.h"

#include "engine/odds.h"

namespace pennant {

namespace {

// Label number and caption pairs; the constructor copies each into Label, so these are what the
// labels show before any pricing.
const char* const kDesignCaptions[][2] = {
    {"1", "1"},       {"2", "2"},           {"3", "3"},          {"4", "4"},           {"5", "5"},
    {"6", "6"},       {"7", "Odds"},        {"8", "Win"},        {"9", "Lose"},        {"10", "N/R"},
    {"11", "Singles"}, {"12", "Doubles"},   {"13", "Trebles"},   {"14", "Four Fold"},  {"15", "Five Fold"},
    {"16", "Six Fold"}, {"23", "Singles"},  {"24", "Doubles"},   {"25", "Trebles"},    {"26", "Four Fold"},
    {"27", "Five Fold"}, {"28", "Six Fold"}, {"29", "Bonus"},    {"44", "TOTAL"},      {"46", "-TAX"},
    {"48", "PAYOUT"}, {"50", "To Win"},     {"51", "Place 1/4"}, {"52", "0"},          {"53", "Bets @"},
    {"54", "="},      {"56", "Tax Paid @"}, {"58", "%  ="},      {"60", "Total Stake"}, {"69", "Place 1/5"},
    {"72", "Win part"}, {"73", "Place part"}, {"76", "Place"},      {"77", "R4"},         {"78", "DH"}};

}  // namespace

// The four lines are joined with lineBreak between them, none before the first or after the last.
std::string inputErrorText(std::string_view lineBreak) {
    static const char* const kLines[] = {"You can type in the odds directly.", "However you MUST use the syntax",
                                         "__/__ ie 12/1 should be entered as 12/1",
                                         "likewise 7/1 should be entered as 7/1"};
    std::string text;
    for (const char* line : kLines) {
        if (!text.empty()) text += lineBreak;
        text += line;
    }
    return text;
}

// Only the first row starts shown; Combo7_Change shows the others as the bet type needs them.
FrmMain::FrmMain(Project& project_, Platform& platform_) : project(project_), platform(platform_) {
    for (auto& [number, caption] : kDesignCaptions) Label[std::stoi(number)] = caption;
    row[0].shown = true;
}

// ---- a user's changes ----

void FrmMain::setCombo7(const std::string& text) {
    // Setting the same text again does nothing, so a repeat does not reset every result to lose.
    if (text == Combo7) return;
    Combo7 = text;
    Combo7_Change();
}

void FrmMain::setCombo8(const std::string& text) {
    if (text == Combo8) return;
    Combo8 = text;
    Combo8_Change();
}

void FrmMain::pickOdds(int index, const std::string& text) {
    row[index].odds = text;
    Combo1_Click(index);
}

// Only stores the text and marks it unconfirmed; it is priced when Enter is pressed, the box is
// left, or another change calls Main.
void FrmMain::typeOdds(int index, const std::string& text) {
    row[index].odds = text;
    row[index].oddsTyped = true;
}

void FrmMain::leaveOdds(int index) { Combo1_LostFocus(index); }

void FrmMain::pressKeyInOdds(int index, int keyCode) { Combo1_KeyPress(index, keyCode); }

// Numbers 1 to 18 are three buttons per row, win, lose and N/R: 8 gives row (8-1)/3 = 2 and button
// (8-1)%3 = 1, so the third row loses. 19 to 23 choose the terms, 24 to 29 mark rows 0 to 5
// placed; any other number still reaches Option_Click.
void FrmMain::clickOption(int number) {
    if (number >= 1 && number <= 18) {
        int r = (number - 1) / 3;
        int which = (number - 1) % 3;
        row[r].result = which == 0 ? Result::Win : which == 1 ? Result::Lose : Result::NR;
    } else if (number >= 19 && number <= 23) {
        terms = static_cast<Terms>(number - 19);
    } else if (number >= 24 && number <= 29) {
        row[number - 24].result = Result::Placed;
    }
    Option_Click(number);
}

void FrmMain::setCheck1(bool ticked) {
    if (ticked == Check1) return;
    Check1 = ticked;
    Check1_Click();
}

// ---- handlers ----

void FrmMain::Combo7_Change() {
    // A bet type typed in another letter case is that bet type.
    if (!findBetType(Combo7))
        if (const BetType* type = findBetTypeIgnoringCase(Combo7)) Combo7 = type->name;
    if (const BetType* type = findBetType(Combo7)) {
        // Rows 2 up to the type's row count are shown and the rest hidden; row 1 is never hidden
        // here.
        for (int r = 2; r <= kRows; ++r) r <= type->rows ? rd(r) : cl(r);
        for (int i = 0; i < 6; ++i) Label[17 + i] = type->composition[i];
        typeBets = std::stoi(type->bets);
        showBets();
    }
    // After a bet type change the stake is worked again and every result reset to lose before
    // pricing.
    stake();
    for (auto& r : row) r.result = Result::Lose;
    Main();
}

void FrmMain::Combo8_Change() {
    stake();
    Main();
}

void FrmMain::Combo1_Click(int) { Main(); }

void FrmMain::Combo1_KeyPress(int, int keyCode) {
    if (keyCode == 13) Main();
}

void FrmMain::Combo1_LostFocus(int index) {
    if (row[index].oddsTyped) Main();
}

// Prices only when some odds text is still unconfirmed, returning false if that pricing showed an
// input error; with nothing typed it returns true without pricing.
bool FrmMain::confirmTypedOdds() {
    for (const SelectionRow& r : row)
        if (r.oddsTyped) return priceAfresh();
    return true;
}

// Success means the input-error counter did not move during Main.
bool FrmMain::priceAfresh() {
    int before = inputErrorsShown;
    Main();
    return inputErrorsShown == before;
}

BetInputs FrmMain::inputs() const {
    BetInputs in{Combo7, Combo8, terms, Check1, {}, {}, {}, {}, {}};
    for (int r = 0; r < kRows; ++r) {
        in.names[r] = row[r].name;
        in.odds[r] = row[r].odds;
        in.results[r] = row[r].result;
        in.deductions[r] = row[r].deduction;
        in.deadHeats[r] = row[r].deadHeat;
    }
    return in;
}

void FrmMain::Option_Click(int number) {
    if (number == 19 || number == 22 || number == 23) Label[8] = "Win";
    if (number == 20 || number == 21) Label[8] = "Place";
    // Entering or leaving each-way terms doubles or halves the bets staked.
    if (number >= 19 && number <= 23 && isEachWay(terms) != eachWayBets_) {
        eachWayBets_ = isEachWay(terms);
        if (!eachWayBets_)
            for (auto& r : row)
                if (r.result == Result::Placed) r.result = Result::Lose;
        showBets();
        stake();
    }
    Main();
}

// Evens is item 11 of the preset list, written as a decimal when DecimalOdds is set.
std::string FrmMain::evensText() const { return project.DecimalOdds ? decimalOf(kOddsList[11]) : kOddsList[11]; }

// Each-way terms stake every bet twice: a type of 7 bets shows 14.
void FrmMain::showBets() { Label[52] = std::to_string(isEachWay(terms) ? 2 * typeBets : typeBets); }

std::string FrmMain::deadHeatText(const std::optional<DeadHeat>& deadHeat) {
    return deadHeat ? std::to_string(deadHeat->m) + "/" + std::to_string(deadHeat->n) : std::string();
}

// An unreadable deduction shows the message and leaves the row and the prices unchanged; a
// readable one reprices.
bool FrmMain::setDeduction(int index, const std::string& text) {
    std::optional<int> pence = readDeduction(text);
    if (!pence) {
        platform.messageBox({"A Rule 4 deduction is 5, 10, 15 and so on up to 90 pence in the pound.\r\n"
                             "Leave the box empty for none.",
                             "Rule 4", Icon::Exclamation, Buttons::Ok});
        return false;
    }
    row[index].deduction = *pence;
    Main();
    return true;
}

bool FrmMain::setDeadHeat(int index, const std::string& text) {
    std::optional<DeadHeat> deadHeat;
    if (!readDeadHeat(text, deadHeat)) {
        platform.messageBox({"A dead heat is written m/n in single figures, m less than n, such as 1/2 or 2/3.\r\n"
                             "Leave the box empty for none.",
                             "Dead Heat", Icon::Exclamation, Buttons::Ok});
        return false;
    }
    row[index].deadHeat = deadHeat;
    Main();
    return true;
}

void FrmMain::Check1_Click() {
    // Label46/47 and Label59 follow Check1 (taxOnWinningsShown).
    stake();
    Main();
}

void FrmMain::mnuNew_Click() {
    for (auto& r : row) r.name.clear();
    for (auto& r : row) r.deduction = 0, r.deadHeat.reset();
    for (auto& r : row) r.odds = evensText();
    // Each row is set to lose through clickOption, so every change is handled and priced.
    for (int r = 0; r < kRows; ++r) clickOption(optionFor(r, Result::Lose));
}

void FrmMain::Command4_Click() {
    editState = false;
    // Does nothing if Single is already chosen; mnuNew_Click then clears the rows either way.
    setCombo7("Single");
    mnuNew_Click();
}

void FrmMain::rd(int rowNumber) { row[rowNumber - 1].shown = true; }
void FrmMain::cl(int rowNumber) { row[rowNumber - 1].shown = false; }

// Odds go to evens first, so the pricing that setCombo8 triggers uses them.
void FrmMain::loadDefaults() {
    for (auto& r : row) r.odds = evensText();
    setCombo8(kStakeList[7]);
    project.TaxRate = 9.0;
    project.LogFileName = "DEFAULT.BSL";
    project.OpeningBalance = 0.0;
    project.StatusBarFlag = "True";
    Label[57] = project.TaxRate.text();
}

void FrmMain::showLogPanels() {
    StatusBar1[1] = "LOGNAME: " + project.LogFileName;
    StatusBar1[2] = "BETS LOGGED: " + signForm(project.BetsLoggedCount);
}

// ---- the engine ----

namespace {

bool wonOrRan(Result r) { return r == Result::Win || r == Result::NR; }
bool notLost(Result r) { return r != Result::Lose; }

}  // namespace

// Rows that counts accepts fill the odds slots from the front in row order, slotRow keeping each
// slot's row; the rest stay evens with row -1. With row 0 lost, row 1 won and row 2 a non-runner,
// a win scan gives slot 0 row 1's odds, slot 1 "NR" and winners 2. Each slot's text is converted
// with its slot number, then becomes a leg factor with the row's deduction and, only where decides
// accepts the result, its dead heat.
template <class Counts, class Decides>
Bet FrmMain::scanPart(Counts counts, double fraction, Decides decides) {
    std::array<int, kRows> slotRow;
    slotRow.fill(-1);
    for (auto& slot : odds) slot = Dyn("EVENS");
    winners = 0;
    for (int r = 0; r < kRows; ++r) {
        if (!counts(row[r].result)) continue;
        slotRow[winners] = r;
        odds[winners++] = Dyn(row[r].result == Result::NR ? std::string("NR") : row[r].odds);
    }
    for (int n = 1; n <= kRows; ++n) odds[n - 1] = oddsValue(odds[n - 1].text(), n, project.DecimalOdds);
    placefraction = fraction;
    for (int n = 0; n < kRows; ++n) {
        double value = odds[n].number();
        int r = slotRow[n];
        // plainFactors keep the price without deduction or dead heat, rounded to two places unless
        // ExactOdds is set.
        plainFactors[n] = (project.ExactOdds ? value : round2(value)) * fraction;
        // A non-runner's deduction and dead heat change nothing.
        bool ran = r >= 0 && row[r].result != Result::NR;
        odds[n] = ran ? legFactor(value, project.ExactOdds, fraction, row[r].deduction,
                                  decides(row[r].result) ? row[r].deadHeat : std::nullopt)
                      : plainFactors[n];
    }
    return currentBet(BetKind::Single);
}

void FrmMain::Main() {
    StatusBar1[0] = "DATA LOGGED: NO";
    for (auto& r : row) r.oddsTyped = false;  // every odds text now counts as confirmed
    try {
        // The win part counts winners and non-runners at full odds with dead heats only for wins;
        // the place part counts every result but lose at the terms' fraction, dead heats only for
        // placed, and carries no lucky bonus. Label70 and Label71 show each part's total only when
        // either part pays.
        if (isEachWay(terms)) {
            Bet win = scanPart(wonOrRan, 1.0, [](Result r) { return r == Result::Win; });
            Bet place = scanPart(notLost, placeFraction(terms), [](Result r) { return r == Result::Placed; });
            place.luckyBonus = false;
            resetwinnings();
            Label[70].clear();
            Label[71].clear();
            if (const BetType* type = findBetType(Combo7)) {
                win.kind = place.kind = type->kind;
                Pricing winPart = price(win), placePart = price(place);
                showPricing(combineParts(winPart, placePart));
                if (winPart.pays || placePart.pays) {
                    Label[70] = twoDecimals(shownTotal(winPart).toDouble());
                    Label[71] = twoDecimals(shownTotal(placePart).toDouble());
                }
            }
            return;
        }
        // Under place terms the first button means placed, and decides the dead heat.
        scanPart(wonOrRan, placeFraction(terms), [](Result) { return true; });
        resetwinnings();
        Label[70].clear();
        Label[71].clear();
        // The bet type named exactly by Combo7 prices itself (wsingle ..
        // wlucky63); any other text prices nothing.
        if (const BetType* type = findBetType(Combo7)) priceAs(type->kind);
    } catch (const CalcFailure&) {
        inputError();
    }
}

void FrmMain::inputError() {
    // The counter lets priceAfresh and callers tell that this pricing failed.
    ++inputErrorsShown;
    platform.messageBox({inputErrorText(), "INPUT ERROR", Icon::Exclamation, Buttons::Ok});
    for (auto& r : row) r.odds = evensText();
}

// Label52's bets times the whole-number stake give Label55; with Check1 the tax is added on top,
// so 7 bets at 1 and a rate of 9 give 7.00, tax 0.63 and 7.63.
void FrmMain::stake() {
    try {
        auto bets = readWhole(Label[52]);
        if (!bets) throw CalcFailure("number of bets");
        // setCombo8 reruns stake and Main nested before this call goes on.
        if (Combo8.empty()) setCombo8("0");
        auto unit = readWhole(Combo8);
        if (!unit) throw CalcFailure("stake");
        unitstake = Money::fromDouble(*unit);
        Label[55] = twoDecimals(unitstake.times(*bets).toDouble());
        // The tax is taken on the two-decimal total as shown, not the unrounded product.
        double total = *readWhole(Label[55]);
        if (Check1) {
            double tax = total * project.TaxRate.asNumber() / 100;
            Label[59] = twoDecimals(tax);
            Label[61] = twoDecimals(total + tax);
        } else {
            Label[61] = Label[55];
        }
    } catch (const CalcFailure&) {
        // An unreadable stake becomes "0", which recalculates by itself.
        setCombo8("0");
    }
}

void FrmMain::resetwinnings() {
    for (int n : {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 45, 47, 49}) Label[n].clear();
}

// Readable labels are rewritten to two decimals, and the leading numbers of Label37 to Label43 are
// summed into Label45.
void FrmMain::formatwinnings() {
    for (int n : {37, 38, 39, 40, 41, 42, 43, 47, 49})
        if (auto v = readWhole(Label[n])) Label[n] = twoDecimals(*v);
    double total = 0;
    for (int n = 37; n <= 43; ++n) total += readLeading(Label[n]);
    Label[45] = twoDecimals(total);
}

// With Check1 the tax was paid on the stake, so the payout is the whole total; otherwise it comes
// off the winnings: 50 at 9 gives 4.50 tax and 45.50 paid, worked from the rounded Label47.
void FrmMain::wintax() {
    auto total = readWhole(Label[45]);
    if (!total) throw CalcFailure("total");
    if (Check1) {
        Label[49] = twoDecimals(*total);
        return;
    }
    Label[47] = twoDecimals(*total * (project.TaxRate.asNumber() / 100));
    Label[49] = twoDecimals(*total - *readWhole(Label[47]));
}

}  // namespace pennant
