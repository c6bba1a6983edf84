// Figures of a bet log: how many bets won, what was staked and returned,
// the biggest win and the runs of wins and losses, for the whole log and
// per bet type and per month, optionally over a range of dates only.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "log/log_record.h"

namespace pennant {

// The order of day and month in a numeric date: the order of the system's
// short date, in which the program writes BetDate.
enum class DateOrder { DayFirst, MonthFirst };

// Which order the dates of a locale put day and month in, from its name
// (as setlocale gives it) and its strftime date format (nl_langinfo's
// D_FMT). Day first unless the format's month comes before its day; the C
// and POSIX locales count as day first, because the program then writes
// its own day-first date.
DateOrder dateOrderOf(std::string_view localeName, std::string_view dateFormat);

// A date as BetDate holds it: trimmed, three numbers joined by "/", day and
// month of 1 or 2 digits in `order`, a year of 2 (2000 + yy) or 4 digits,
// together a real calendar day. Anything else is no date.
std::optional<std::chrono::year_month_day> readLogDate(std::string_view text, DateOrder order);

// Both ends inclusive; an open end has no date. A record without a date
// lies in no range but the fully open one.
struct DateRange {
    std::optional<std::chrono::year_month_day> from, to;

    bool open() const { return !from && !to; }
    bool holds(const std::optional<std::chrono::year_month_day>& date) const;
};

struct BiggestWin {
    Money profit;
    std::string date;     // BetDate, trimmed
    std::string betType;  // BetType, trimmed
};

// The figures of a run of bets. A bet's amounts are its trimmed TotalStake
// and Payout by their leading number as money; it won when its payout is
// above its stake.
struct StatsFigures {
    std::int64_t bets = 0;
    std::int64_t winningBets = 0;
    Money staked;
    Money returned;
    std::optional<BiggestWin> biggestWin;  // the first of the largest profits
    std::int64_t longestLosingRun = 0;
    // +k when the last k bets won, -k when the last k lost, 0 for no bets.
    std::int64_t currentRun = 0;

    Money profit() const { return returned - staked; }
    // 100 x winning bets / bets and 100 x profit / staked, one decimal,
    // halves away from zero; empty when dividing by 0.
    std::string strikeRate() const;
    std::string returnOnStake() const;
};

struct StatsGroup {
    std::string key;  // the bet type's text, or the month "YYYY-MM" / "unknown"
    StatsFigures figures;
};

struct LogStats {
    StatsFigures all;
    // The names of the bet-type list in its order, then any other text in
    // the order it first appears.
    std::vector<StatsGroup> byBetType;
    // Months ascending, "unknown" last.
    std::vector<StatsGroup> byMonth;
};

inline constexpr std::string_view kUnknownMonth = "unknown";

// The figures of the records in `range`, in record order, as if the others
// were not there. Throws CalcFailure when an amount, or a sum of them, is
// beyond the range of a money value.
LogStats logStats(std::string_view fileBytes, DateOrder order, const DateRange& range = {});
LogStats logStats(const std::vector<LogRecord>& records, DateOrder order, const DateRange& range = {});

// An amount by the two-decimal rule, exactly ("12.50", "-2.00", "0.00").
std::string moneyText(Money amount);

}  // namespace pennant
