// Printing a calculation: a one-page summary of the bet, its stakes,
// selections and winnings, from the texts the main window shows.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/bet_types.h"
#include "engine/pricing.h"
#include "print/print_document.h"

namespace pennant {

// What the printed calculation reads: the inputs and the shown amounts,
// each as the window's text.
struct CalcSheet {
    struct Selection {
        std::string name;  // the name box; empty prints as "Selection k"
        Result result = Result::Lose;
        std::string odds;
        int deduction = 0;  // Rule 4, pence in the pound
        std::optional<DeadHeat> deadHeat;
    };
    std::string betType;      // Combo7
    Terms terms = Terms::ToWin;
    std::string bets;         // Label52
    std::string stakePerBet;  // Combo8
    std::string stake;        // Label55
    bool taxOnStake = true;   // Check1
    std::string taxRate;      // Label57
    std::string stakeTax;     // Label59
    std::string totalStake;   // Label61
    std::vector<Selection> selections;  // every row of the bet type
    std::string winPart, placePart;  // Label70, Label71: printed under each-way terms
    std::string total;        // Label45
    std::string winningsTax;  // Label47
    std::string payout;       // Label49
};

// The summary; nullopt while no bet type is chosen ("Select Bet").
std::optional<PrintDocument> calcReport(const CalcSheet& sheet);

}  // namespace pennant
