/*
 * Renders a priced bet from the window's fields, either as an aligned text table or as one JSON
 * object on a single line. Both forms read the same Label slots of FrmMain: per-row counts at
 * 30..36, per-row amounts at 37..43, and totals and stakes at fixed indices. Each-way parts, the
 * tax on the stake and the tax on winnings appear only when isEachWay, Check1 or
 * taxOnWinningsShown says the window shows them.
 */
#include "cli/calc_output.h"

#include <initializer_list>
#include <string_view>

#include "base/json.h"

namespace pennant::cli {
namespace {

// A text already at or over the width is returned whole, so a wide value pushes the rest of its
// row to the right.
std::string padded(const std::string& s, std::size_t width, bool right) {
    if (s.size() >= width) return s;
    std::string pad(width - s.size(), ' ');
    return right ? pad + s : s + pad;
}

// A row whose count and amount labels are empty shrinks to its name alone, for example "Singles".
std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

std::string calcTable(const FrmMain& m) {
    const auto& L = m.Label;
    std::string out;
    out += "Bet type     " + m.Combo7 + "\n";
    out += "Stake        " + L[52] + " Bets @ " + m.Combo8 + " = " + L[55] + "\n";
    if (m.Check1) out += "Tax Paid @   " + L[57] + "% = " + L[59] + "\n";
    out += "Total Stake  " + L[61] + "\n\n";
    out += padded("", 12, false) + padded("Bets", 6, true) + padded("Returns", 14, true) + "\n";
    const char* rows[] = {"Singles", "Doubles", "Trebles", "Four Fold", "Five Fold", "Six Fold", "Bonus"};
    // Row i takes its count from L[30 + i] and its amount from L[37 + i]; the seventh row, Bonus,
    // reads L[36] and L[43].
    for (int i = 0; i < 7; ++i)
        out += rtrim(padded(rows[i], 12, false) + padded(L[30 + i], 6, true) + padded(L[37 + i], 14, true)) + "\n";
    if (isEachWay(m.terms)) {
        // The 18-wide name column equals the 12 + 6 of the rows above, so these amounts line up in
        // the same 14-wide column.
        out += padded("Win part", 18, false) + padded(L[70], 14, true) + "\n";
        out += padded("Place part", 18, false) + padded(L[71], 14, true) + "\n";
    }
    out += padded("TOTAL", 18, false) + padded(L[45], 14, true) + "\n";
    if (m.taxOnWinningsShown()) out += padded("-TAX", 18, false) + padded(L[47], 14, true) + "\n";
    out += padded("PAYOUT", 18, false) + padded(L[49], 14, true) + "\n";
    return out;
}

std::string calcJson(const FrmMain& m) {
    const auto& L = m.Label;
    auto text = [](const std::string& s) { return jsonString(s); };
    // A label the window hides is null.
    auto shownText = [](const std::string& s, bool shown) { return shown ? jsonString(s) : std::string("null"); };
    auto member = [](std::string_view key, const std::string& value) { return jsonString(key) + ": " + value; };
    auto object = [](std::initializer_list<std::string> members) {
        std::string out = "{";
        // The brace alone has size 1, so every member after the first is preceded by a comma.
        for (const std::string& each : members) out += (out.size() > 1 ? ", " : "") + each;
        return out + "}";
    };
    // The bonus goes through this with the key "percent" and row 6, so it reads L[36] and L[43]
    // like the table's Bonus row.
    auto countAndAmount = [&](std::string_view count, int row) {
        return object({member(count, text(L[30 + row])), member("amount", text(L[37 + row]))});
    };
    const char* kinds[] = {"singles", "doubles", "trebles", "four_folds", "five_folds", "six_folds"};
    std::string winnings = "{";
    for (int row = 0; row < 6; ++row)
        winnings += (row > 0 ? ", " : "") + member(kinds[row], countAndAmount("count", row));
    winnings += "}";
    std::string parts;  // only an each-way bet has them
    if (isEachWay(m.terms)) parts = member("win_part", text(L[70])) + ", " + member("place_part", text(L[71]));
    std::string out = object({member("bet_type", text(m.Combo7)), member("stake_per_bet", text(m.Combo8)),
                              member("bets", text(L[52])), member("stake", text(L[55])),
                              member("tax_on_stake", shownText(L[59], m.Check1)), member("total_stake", text(L[61])),
                              member("winnings", winnings), member("bonus", countAndAmount("percent", 6))});
    // Relies on object ending in "}", so the optional parts and the closing members can be
    // appended inside it.
    out.pop_back();  // the closing brace: the rest follows
    if (!parts.empty()) out += ", " + parts;
    out += ", " + member("total", text(L[45])) + ", " +
           member("tax_on_winnings", shownText(L[47], m.taxOnWinningsShown())) + ", " + member("payout", text(L[49])) +
           ", " + member("error", shownText("INPUT ERROR", m.inputErrorsShown != 0)) + "}";
    return out + "\n";
}

}  // namespace pennant::cli
