/*
 * Turns odds texts into the number a bet is priced at, reading fractional odds by default and
 * decimal odds when asked. The plain reading cuts a fraction at its slash. The decimal reading
 * first maps a decimal from the odds list back to its exact fraction, then reads any other decimal
 * on its digits as whole units. decimalList pairs each list entry with its decimal form once, and
 * decimalOf and fractionOf search the two lists in step by index.
 */
#include "engine/odds.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/bet_types.h"

namespace pennant {

double oddsValue(const std::string& text, int slot) {
    // Only exact matches count: "evens" in lower case falls through to the slash reading.
    if (text == "EVENS") return 1;
    if (text == "NR") return 0;
    std::string numerator, denominator;
    // The slash's position picks where the numerator ends and the denominator starts: second in
    // "5/2", third in "11/4", and otherwise cut as in "100/30".
    if (charAt(text, 2) == "/") {
        numerator = midChars(text, 1, 1);
        denominator = midChars(text, 3, 4);
    } else if (charAt(text, 3) == "/") {
        numerator = midChars(text, 1, 2);
        denominator = midChars(text, 4, 5);
    } else {
        numerator = midChars(text, 1, 3);
        denominator = midChars(text, 5, 6);
    }
    auto read = [slot](const std::string& piece) -> double {
        // Slots 1 and 2 read only a leading number; slots 3 to 6 throw when a piece does not read
        // as a whole.
        if (slot <= 2) return readLeading(piece);
        if (auto v = readWhole(piece)) return *v;
        throw CalcFailure("odds do not read: " + piece);
    };
    double top = read(numerator);
    double bottom = read(denominator);
    // A zero denominator throws instead of giving infinity, and the isfinite test catches any
    // other overflow.
    if (bottom == 0) throw CalcFailure("division by zero");
    double value = top / bottom;
    if (!std::isfinite(value)) throw CalcFailure("odds out of range");
    return value;
}

bool isDecimalText(std::string_view text) {
    // Any character other than a digit or a point rejects the text: "4.33" passes, while ".",
    // "1.2.3" and "1,5" do not.
    int points = 0, digits = 0;
    for (char c : text) {
        if (c == '.')
            ++points;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

namespace {

// The number minus 1 as a count of `scale`ths, worked on the digits so that
// nothing is lost to binary fractions before the usual rounding.
struct DecimalOdds {
    std::int64_t units = 0, scale = 1;
};

// Expects text that passes isDecimalText and has at most six characters, so the digits fit easily
// in 64 bits. For "12.345", scale is 1000 and units is 12345 - 1000 = 11345, which is 11.345. For
// "3.", there are no fraction digits, so scale is 1 and units is 2.
DecimalOdds decimalMinusOne(const std::string& text) {
    std::size_t point = text.find('.');
    std::string whole = text.substr(0, point), frac = point == std::string::npos ? "" : text.substr(point + 1);
    DecimalOdds d;
    for (std::size_t i = 0; i < frac.size(); ++i) d.scale *= 10;
    for (char c : whole + frac) d.units = d.units * 10 + (c - '0');
    // Taking one whole off in units of scale is the minus 1 of decimal odds, done with no floating
    // point.
    d.units -= d.scale;
    return d;
}

}  // namespace

namespace {

// The odds list's decimal forms, worked out once: every recalculation with
// decimal odds on looks texts up here.
const std::array<std::string, kOddsList.size()>& decimalList() {
    // Built once on first call. Each entry is its fraction's value plus 1 with two decimals, so
    // 5/2 becomes "3.50".
    static const std::array<std::string, kOddsList.size()> list = [] {
        std::array<std::string, kOddsList.size()> l;
        for (std::size_t i = 0; i < l.size(); ++i) l[i] = twoDecimals(oddsValue(kOddsList[i], 1) + 1);
        return l;
    }();
    return list;
}

}  // namespace

std::string decimalOf(const std::string& fraction) {
    // Index i names the same price in kOddsList and in decimalList, which is what lines this
    // lookup up with its reverse.
    for (std::size_t i = 0; i < kOddsList.size(); ++i)
        if (fraction == kOddsList[i]) return decimalList()[i];
    // An empty result means the text is not on the list.
    return {};
}

std::string fractionOf(const std::string& decimal) {
    for (std::size_t i = 0; i < kOddsList.size(); ++i)
        if (decimal == decimalList()[i]) return kOddsList[i];
    return {};
}

double oddsValue(const std::string& text, int slot, bool decimalOdds) {
    if (!decimalOdds) return oddsValue(text, slot);
    // A listed decimal maps back to its fraction first, so "4.33" prices as exactly 100/30 rather
    // than 3.33.
    if (std::string fraction = fractionOf(text); !fraction.empty()) return oddsValue(fraction, slot);
    // Fractions, "EVENS" and any text that is not digits with at most one point take the plain
    // reading.
    if (!isDecimalText(text)) return oddsValue(text, slot);
    if (text.size() > 6) throw CalcFailure("decimal odds too long: " + text);
    DecimalOdds d = decimalMinusOne(text);
    // Rejects a value under 0.01. "1.005" gives units 5 on scale 1000, and 500 is below 1000.
    // "1.01" gives units 1 on scale 100 and passes. A leading point, as in ".5", leaves units
    // negative and also fails here.
    if (d.units * 100 < d.scale) throw CalcFailure("decimal odds below 1.01: " + text);
    return static_cast<double>(d.units) / static_cast<double>(d.scale);
}

}  // namespace pennant
