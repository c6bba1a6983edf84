// The figures of a log as text for the command-line program: one JSON
// object, or a plain table.
#pragma once

#include <string>

#include "log/log_stats.h"

namespace pennant {

// {"bets": 3, "winning_bets": 1, "strike_rate": "33.3", "staked": "3.00",
//  "returned": "5.00", "profit": "2.00", "return_on_stake": "66.7",
//  "biggest_win": {"profit", "date", "bet_type"} or null,
//  "longest_losing_run": 2, "current_run": -1,
//  "by_bet_type": [{"bet_type": ..., then the same figures}, ...],
//  "by_month": [{"month": "2026-12" or "unknown", then the same}, ...]}
// Counts and runs are numbers; amounts and percentages are strings, "" where
// empty. Each group stands on a line of its own; the text ends with LF.
std::string logStatsJson(const LogStats& stats);

// The figures of the whole selection, one to a line, then a table of the
// bet types and one of the months, their columns aligned. Lines end with LF.
std::string logStatsTable(const LogStats& stats);

}  // namespace pennant
