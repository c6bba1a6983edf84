// Bet slips: the inputs of a bet, 35 values one per line in Windows-1252;
// 55 for a bet with each-way terms, a Placed row, a deduction or a dead
// heat, so a slip of any other bet stays as it always was.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/dyn.h"
#include "engine/bet_types.h"

namespace pennant {

inline constexpr int kSlipValues = 35;

struct SlipRecord {
    std::array<std::string, kRows> names;  // lines 1-6
    std::array<std::string, kRows> odds;   // lines 7-12
    std::array<bool, 18> options{};        // lines 13-30: Option1 .. Option18
    Dyn stake;                             // line 31: Combo8's text; a number once read back
    std::array<bool, 3> terms{};           // lines 32-34: Option19 .. Option21
    std::string betType;                   // line 35
    std::array<bool, 2> eachWay{};         // lines 36-37: Option22, Option23
    std::array<bool, kRows> placed{};      // lines 38-43: Option24 .. Option29
    std::array<std::string, kRows> deductions;  // lines 44-49: Combo3, "" or pence
    std::array<std::string, kRows> deadHeats;   // lines 50-55: Combo4, "" or m/n

    // Whether the slip needs the long form.
    bool usesLongForm() const;

    friend bool operator==(const SlipRecord&, const SlipRecord&) = default;
};

inline constexpr int kLongSlipValues = 55;

// The file's bytes. A character Windows-1252 lacks becomes '?'.
std::string formatSlip(const SlipRecord& slip);

// A slip read whole, or why it cannot be used (naming the line at fault).
// A file of 55 values or more whose values 36 to 43 are all yes/no is the
// long form; any other reads its first 35 values, the rest left empty.
struct ParsedSlip {
    std::optional<SlipRecord> slip;
    std::string problem;
};
ParsedSlip parseSlip(std::string_view bytes);

}  // namespace pennant
