// How a selection's result and the bet's terms are written in a record,
// and read back. A row with a Rule 4 deduction or a dead heat is written as
// a short code, since the field holds only seven characters: the letter W,
// P, L or N, then "R" and the deduction in two digits, then "D" and the
// dead heat's two digits ("WR25D12": won, 25p deduction, dead heat 1/2).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/bet_types.h"
#include "engine/pricing.h"

namespace pennant {

// "WIN", "Place 1/4", "Place 1/5", "E/W 1/4" or "E/W 1/5".
const char* betTermsText(Terms terms);
// The terms a stored BetTerms (trimmed) names, or nullopt.
std::optional<Terms> readBetTerms(std::string_view text);

// The SelResult field of a row: "WON" (to win, or won each way) or
// "PLACED" for the first button, "PLACED" for Placed, "LOST", "NON RAN";
// the short code when the row has a deduction or a dead heat.
std::string resultField(Result result, Terms terms, int deduction, const std::optional<DeadHeat>& deadHeat);

struct LoggedResult {
    char letter = 'L';  // W, P, L or N
    int deduction = 0;
    std::optional<DeadHeat> deadHeat;
};
// A stored result (trimmed), in words or as a code; nullopt for anything else.
std::optional<LoggedResult> readResultField(std::string_view text);

// The result in words for the viewer and the printed log: a code becomes
// "WON R4 25p DH 1/2"; any other text is appended as it stands.
void appendResultWords(std::string& out, std::string_view field);

}  // namespace pennant
