// Bet slips: the inputs of a bet, 35 values one per line in Windows-1252.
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

    friend bool operator==(const SlipRecord&, const SlipRecord&) = default;
};

// The file's bytes. A character Windows-1252 lacks becomes '?'.
std::string formatSlip(const SlipRecord& slip);

// A slip read whole, or why it cannot be used (naming the line at fault).
struct ParsedSlip {
    std::optional<SlipRecord> slip;
    std::string problem;
};
ParsedSlip parseSlip(std::string_view bytes);

}  // namespace pennant
