/*
 * Holds the fixed table of bet types and the preset lists of odds and stakes, and looks bet types
 * up by name. The table is built once on first use and lives for the whole run, so the pointers
 * the finders return stay valid.
 */
#include "engine/bet_types.h"

#include <algorithm>
#include <string_view>

namespace pennant {

const std::vector<BetType>& betTypes() {
    // Each entry gives, for each multiple size from singles to six-folds, how many bets of that
    // size the type holds, then the total as text. The total is the column sum: Lucky 15 is 4 + 6
    // + 4 + 1 = 15 and Patent is 3 + 3 + 1 = 7. An empty text marks a size the type does not hold.
    static const std::vector<BetType> types = {
        {BetKind::Single, "Single", 1, {"1", "", "", "", "", ""}, "1"},
        {BetKind::Double, "Double", 2, {"", "1", "", "", "", ""}, "1"},
        {BetKind::Treble, "Treble", 3, {"", "", "1", "", "", ""}, "1"},
        {BetKind::FourFold, "Four Fold", 4, {"", "", "", "1", "", ""}, "1"},
        {BetKind::FiveFold, "Five Fold", 5, {"", "", "", "", "1", ""}, "1"},
        {BetKind::SixFold, "Six Fold", 6, {"", "", "", "", "", "1"}, "1"},
        {BetKind::Trixie, "Trixie", 3, {"", "3", "1", "", "", ""}, "4"},
        {BetKind::Yankee, "Yankee", 4, {"", "6", "4", "1", "", ""}, "11"},
        {BetKind::Lucky15, "Lucky 15", 4, {"4", "6", "4", "1", "", ""}, "15"},
        {BetKind::Canadian, "Canadian", 5, {"", "10", "10", "5", "1", ""}, "26"},
        {BetKind::Lucky31, "Lucky 31", 5, {"5", "10", "10", "5", "1", ""}, "31"},
        {BetKind::Heinz, "Heinz", 6, {"", "15", "20", "15", "6", "1"}, "57"},
        {BetKind::Lucky63, "Lucky 63", 6, {"6", "15", "20", "15", "6", "1"}, "63"},
        {BetKind::Patent, "Patent", 3, {"3", "3", "1", "", "", ""}, "7"},
    };
    return types;
}

// The match is exact and case-sensitive: "single" finds nothing here.
const BetType* findBetType(const std::string& name) {
    for (const BetType& t : betTypes())
        if (name == t.name) return &t;
    return nullptr;
}

const BetType* findBetTypeIgnoringCase(const std::string& name) {
    // Only ASCII A to Z are folded; every other byte must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const BetType& t : betTypes()) {
        std::string_view n = t.name;
        // Lengths are compared first, so std::equal never reads past the end of name.
        if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(),
                                                  [&](char a, char b) { return lower(a) == lower(b); }))
            return &t;
    }
    return nullptr;
}

// Ordered from the shortest price to the longest: 2/5 is 0.4, 100/30 (about 3.33) sits between 3/1
// and 7/2, and 50/1 comes last.
const std::array<const char*, 46> kOddsList = {
    "2/5",  "4/9",  "1/2",  "8/15",   "4/7",  "8/13", "4/6",  "8/11", "4/5",  "5/6",  "10/11", "EVENS",
    "11/10", "6/5", "5/4",  "11/8",   "6/4",  "13/8", "7/4",  "15/8", "2/1",  "9/4",  "5/2",   "11/4",
    "3/1",  "100/30", "7/2", "4/1",  "9/2",  "5/1",  "11/2", "6/1",  "13/2", "7/1",  "15/2",  "8/1",
    "9/1",  "10/1", "12/1", "14/1",  "16/1", "20/1", "25/1", "33/1", "40/1", "50/1"};

// Ascending; from 100 up, the texts end in a bare point instead of two decimals.
const std::array<const char*, 25> kStakeList = {
    "0.01",  "0.05",  "0.10",  "0.20",  "0.30", "0.40", "0.50", "1.00", "1.50",
    "2.00",  "3.00",  "5.00",  "10.00", "15.00", "20.00", "25.00", "50.00", "75.00",
    "100.",  "150.",  "200.",  "300.",  "400.",  "500.",  "1000."};

}  // namespace pennant
