/*
 * Turns a LogStats into text in two forms: one JSON object, or plain aligned tables. The JSON path
 * writes the whole selection's figures with appendFigures, then each group list with appendGroups,
 * which reuses appendFigures inside every group's object. The table path builds a Table of label
 * and value rows for the whole selection, then one Table per group list through appendGroupTable.
 * Table::appendTo measures every cell before writing any line, so a table's rows must all be added
 * before it is written.
 */
#include "log/log_stats_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/text.h"

namespace pennant {
namespace {

// Writes the members without braces, and its first key has no leading ", ", so it must open its
// object; counts and runs go unquoted, amounts and rates as JSON strings.
void appendFigures(std::string& out, const StatsFigures& f) {
    out += "\"bets\": " + std::to_string(f.bets);
    out += ", \"winning_bets\": " + std::to_string(f.winningBets);
    out += ", \"strike_rate\": ";
    appendJsonString(out, f.strikeRate());
    out += ", \"staked\": ";
    appendJsonString(out, moneyText(f.staked));
    out += ", \"returned\": ";
    appendJsonString(out, moneyText(f.returned));
    out += ", \"profit\": ";
    appendJsonString(out, moneyText(f.profit()));
    out += ", \"return_on_stake\": ";
    appendJsonString(out, f.returnOnStake());
    out += ", \"biggest_win\": ";
    // An absent biggest win is JSON null rather than an object of empty strings.
    if (f.biggestWin) {
        out += "{\"profit\": ";
        appendJsonString(out, moneyText(f.biggestWin->profit));
        out += ", \"date\": ";
        appendJsonString(out, f.biggestWin->date);
        out += ", \"bet_type\": ";
        appendJsonString(out, f.biggestWin->betType);
        out += '}';
    } else {
        out += "null";
    }
    out += ", \"longest_losing_run\": " + std::to_string(f.longestLosingRun);
    out += ", \"current_run\": " + std::to_string(f.currentRun);
}

// Begins with ", ", so something must already be in the object; two groups give
// "[\n{...},\n{...}\n]", and no groups give "[]".
void appendGroups(std::string& out, const char* name, const char* keyName, const std::vector<StatsGroup>& groups) {
    out += ", \"";
    out += name;
    out += "\": [";
    for (std::size_t k = 0; k < groups.size(); ++k) {
        out += k == 0 ? "\n{\"" : ",\n{\"";
        out += keyName;
        out += "\": ";
        appendJsonString(out, groups[k].key);
        out += ", ";
        appendFigures(out, groups[k].figures);
        out += '}';
    }
    if (!groups.empty()) out += '\n';
    out += ']';
}

// An empty rate stays empty, so the cell is blank rather than a lone "%"; "33.3" becomes "33.3%".
std::string percent(const std::string& rate) {
    return rate.empty() ? rate : rate + "%";
}

// Only positive runs get an explicit sign: 2 gives "+2", -1 gives "-1", 0 gives "0".
std::string runText(std::int64_t run) {
    return run > 0 ? "+" + std::to_string(run) : std::to_string(run);
}

// Amount, bet type and date joined by two blanks, skipping empty parts; no biggest win gives an
// empty cell.
std::string biggestWinText(const StatsFigures& f) {
    if (!f.biggestWin) return "";
    std::string text = moneyText(f.biggestWin->profit);
    for (const std::string& part : {f.biggestWin->betType, f.biggestWin->date})
        if (!part.empty()) text += "  " + part;
    return text;
}

// Columns two blanks apart, each as wide as its widest cell, numbers to the
// right; no line ends in blanks.
struct Table {
    // One flag per column, true for right alignment; its size fixes the column count, so no row
    // may have more cells than it has entries.
    std::vector<bool> right;
    std::vector<std::vector<std::string>> rows;  // the headings first

    // Two passes: widths in UTF-8 characters from every row, then the lines padded to them.
    void appendTo(std::string& out) const {
        std::vector<std::size_t> widths(right.size(), 0);
        for (const auto& row : rows)
            for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], utf8Length(row[c]));
        for (const auto& row : rows) {
            std::string line;
            for (std::size_t c = 0; c < row.size(); ++c) {
                // Cannot underflow, since every width is at least its cell's length.
                std::size_t room = widths[c] - utf8Length(row[c]);
                if (c > 0) line += "  ";
                if (right[c]) line.append(room, ' ');
                line += row[c];
                if (!right[c]) line.append(room, ' ');
            }
            // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the
            // whole line is erased.
            line.erase(line.find_last_not_of(' ') + 1);
            out += line + '\n';
        }
    }
};

void appendGroupTable(std::string& out, const char* keyHeading, bool withBetType,
                      const std::vector<StatsGroup>& groups) {
    Table table;
    // The alignment flags and the heading row must grow in step, so column indexes line up.
    table.right = {false, true, true, true, true, true, true, true, true, false};
    table.rows.push_back(
        {keyHeading, "BETS", "WON", "STRIKE", "STAKED", "RETURNED", "PROFIT", "RETURN", "BIGGEST WIN", "DATE"});
    // The BET column appears only when asked for; each row adds its cell at the same place.
    if (withBetType) {
        table.right.push_back(false);
        table.rows[0].push_back("BET");
    }
    table.right.insert(table.right.end(), {true, true});
    table.rows[0].insert(table.rows[0].end(), {"LOSING RUN", "CURRENT RUN"});
    for (const StatsGroup& g : groups) {
        const StatsFigures& f = g.figures;
        std::vector<std::string> row = {g.key,
                                        std::to_string(f.bets),
                                        std::to_string(f.winningBets),
                                        percent(f.strikeRate()),
                                        moneyText(f.staked),
                                        moneyText(f.returned),
                                        moneyText(f.profit()),
                                        percent(f.returnOnStake()),
                                        f.biggestWin ? moneyText(f.biggestWin->profit) : "",
                                        f.biggestWin ? f.biggestWin->date : ""};
        if (withBetType) row.push_back(f.biggestWin ? f.biggestWin->betType : "");
        row.push_back(std::to_string(f.longestLosingRun));
        row.push_back(runText(f.currentRun));
        table.rows.push_back(std::move(row));
    }
    table.appendTo(out);
}

}  // namespace

// The overall figures open the object, as the group arrays that follow expect a preceding ", ".
std::string logStatsJson(const LogStats& stats) {
    std::string out = "{";
    appendFigures(out, stats.all);
    appendGroups(out, "by_bet_type", "bet_type", stats.byBetType);
    appendGroups(out, "by_month", "month", stats.byMonth);
    out += "}\n";
    return out;
}

std::string logStatsTable(const LogStats& stats) {
    const StatsFigures& f = stats.all;
    Table summary;
    // Both columns left-aligned, numbers included.
    summary.right = {false, false};
    summary.rows = {
        {"Bets", std::to_string(f.bets)},
        {"Winning bets", std::to_string(f.winningBets)},
        {"Strike rate", percent(f.strikeRate())},
        {"Staked", moneyText(f.staked)},
        {"Returned", moneyText(f.returned)},
        {"Profit", moneyText(f.profit())},
        {"Return on stake", percent(f.returnOnStake())},
        {"Biggest win", biggestWinText(f)},
        {"Longest losing run", std::to_string(f.longestLosingRun)},
        {"Current run", runText(f.currentRun)},
    };
    std::string out;
    summary.appendTo(out);
    // A blank line separates each of the three tables.
    out += '\n';
    appendGroupTable(out, "BET TYPE", false, stats.byBetType);
    out += '\n';
    appendGroupTable(out, "MONTH", true, stats.byMonth);
    return out;
}

}  // namespace pennant
