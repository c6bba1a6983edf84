// Odds text to number.
#pragma once

#include <string>
#include <string_view>

namespace pennant {

// The number an odds text stands for in counted slot `slot` (1-6): "EVENS"
// is 1, "NR" is 0, anything else is cut at its slash into a numerator and a
// denominator of at most two characters. Slots 1 and 2 read the pieces by
// their leading numbers, slots 3 to 6 as numbers as a whole. Throws
// CalcFailure when a piece does not read or the denominator is 0 or empty.
double oddsValue(const std::string& text, int slot);

// The same with decimal odds on: a decimal text of the odds list ("4.33")
// stands exactly for its fraction ("100/30"); any other text of digits with
// at most one point is decimal odds, its value the number minus 1 taken on
// the digits as typed ("12.345" is 11.345), and must be at most six
// characters and at least 1.01 (CalcFailure otherwise). Fractions and
// "EVENS" read as above.
double oddsValue(const std::string& text, int slot, bool decimalOdds);

// Digits with at most one point, and at least one digit: the form of
// decimal odds.
bool isDecimalText(std::string_view text);

// The decimal form of a fraction of the odds list: its value plus 1 with
// two decimals ("EVENS" is "2.00", "100/30" is "4.33"); empty for a text
// that is not on the list.
std::string decimalOf(const std::string& fraction);
// The fraction of the odds list a decimal text stands for; empty when none.
std::string fractionOf(const std::string& decimal);

}  // namespace pennant
