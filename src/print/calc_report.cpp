/*
 * Builds the one-page printout of a calculation from texts the window has already formatted; it
 * computes no amounts, only arranges them. Lines go in order: heading, bet type and terms, stakes,
 * one line per selection with its result, odds and any Rule 4 or dead heat, the each-way parts,
 * and the winnings. The tax line sits under the stakes or under the winnings, depending on
 * taxOnStake, never both.
 */
#include "print/calc_report.h"

namespace pennant {
namespace {

// NR, and any value outside the listed cases, falls out of the switch to "NON-RAN".
const char* resultWord(Result result) {
    switch (result) {
        case Result::Win: return "WON";
        case Result::Lose: return "LOST";
        case Result::Placed: return "PLACED";
        case Result::NR: break;
    }
    return "NON-RAN";
}

// EachWay5 falls out of the switch to the last text.
const char* termsText(Terms terms) {
    switch (terms) {
        case Terms::ToWin: return "To WIN";
        case Terms::Place4: return "To PLACE @ 1/4 Odds";
        case Terms::Place5: return "To PLACE @ 1/5 Odds";
        case Terms::EachWay4: return "EACH WAY @ 1/4 Odds";
        case Terms::EachWay5: break;
    }
    return "EACH WAY @ 1/5 Odds";
}

}  // namespace

std::optional<PrintDocument> calcReport(const CalcSheet& s) {
    // The "Select Bet" text means no bet type is chosen, so there is nothing to print.
    if (s.betType == "Select Bet") return std::nullopt;
    PrintDocument doc;
    doc.at(30, "Pennant Calculator 95").endLine();
    doc.blankLine();
    doc.at(33, "Bet Calculation").endLine();
    doc.line("Bet Type: " + s.betType + " " + termsText(s.terms));
    doc.line(s.bets + " Bet/s @ " + s.stakePerBet + " = " + s.stake);
    if (s.taxOnStake) doc.line("Tax paid on stake @ " + s.taxRate + "% = " + s.stakeTax);
    doc.line("Total Staked = " + s.totalStake);
    doc.blankLine();
    for (std::size_t k = 0; k < s.selections.size(); ++k) {
        const CalcSheet::Selection& sel = s.selections[k];
        // Only an empty name box falls back to the row's own name; blanks are a name.
        std::string name = sel.name.empty() ? "Selection" + std::to_string(k + 1) : sel.name;
        std::string line = name + " " + resultWord(sel.result) + " @ " + sel.odds;
        // A zero deduction prints nothing; 10 prints " R4 10p".
        if (sel.deduction) line += " R4 " + std::to_string(sel.deduction) + "p";
        // A dead heat of 1 and 2 prints " DH 1/2".
        if (sel.deadHeat) line += " DH " + std::to_string(sel.deadHeat->m) + "/" + std::to_string(sel.deadHeat->n);
        doc.line(line);
    }
    if (isEachWay(s.terms)) {
        doc.line("Win part: " + s.winPart);
        doc.line("Place part: " + s.placePart);
    }
    doc.line("Winnings: " + s.total);
    if (!s.taxOnStake) doc.line("Tax paid on winnings @ " + s.taxRate + "% = " + s.winningsTax);
    doc.line("Total won:" + s.payout);
    return doc;
}

}  // namespace pennant
