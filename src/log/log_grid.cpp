/*
 * Turns log records into the viewer's rows. LogRowMaker carries a running balance that starts from
 * the opening balance's leading number and adds each record's profit as rounded to two decimals.
 * Each row is nine string_view cells pointing into the record and into the maker's own strings.
 * buildLogGrid drives the maker record by record and copies each row into owned strings. It stops
 * at the first record whose amounts fail and takes the closing balance from the last row's Balance
 * cell. selectionCount and resultsCell give other callers the same RowHeight rule and Results
 * text.
 */
#include "log/log_grid.h"

#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "log/log_results.h"

namespace pennant {

const std::array<const char*, kLogColumns> kLogHeadings = {"DATE",    "BET", "W OR P", "STAKE",  "TOTAL STAKED",
                                                           "RESULTS", "WON", "LOST",   "BALANCE"};

namespace {

// Non-finite or negative heights become 0, and anything above 9999 is capped, so the int cast
// cannot overflow; 812.6 rounds to 813.
int twips(double h) {
    if (!std::isfinite(h) || h < 0) return 0;
    return h > 9999 ? 9999 : static_cast<int>(std::lround(h));
}

// Only the exact values 200, 400 … 1200 count; 300 or 1400 give 0, which makes the Results cell
// empty.
int selectionsFor(double h) {
    for (int n = 1; n <= 6; ++n)
        if (h == 200.0 * n) return n;
    return 0;
}

// "name result @odds" for each of the first n selections, joined by LF.
void appendResults(std::string& cell, const LogRecordView& record, int n) {
    // With n of 0 nothing is appended, and only selections after the first get a leading LF.
    // Fields "Arkle", "WON" and "5/1" give "Arkle WON @5/1".
    for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
        if (k > 0) cell += '\n';
        cell += trimBlanks(record.SelName[k]);
        cell += ' ';
        appendResultWords(cell, trimBlanks(record.SelResult[k]));
        cell += " @";
        cell += trimBlanks(record.SelOdds[k]);
    }
}

}  // namespace

int selectionCount(const LogRecord& record) {
    return selectionsFor(readLeading(record.RowHeight));
}

std::string resultsCell(const LogRecord& record) {
    std::string cell;
    appendResults(cell, LogRecordView(record), selectionCount(record));
    return cell;
}

double openingValue(const Dyn& openingBalance) {
    return openingBalance.leadingNumber();
}

// Only the leading number of the opening balance is used, so a non-numeric text starts the balance
// at 0.
LogRowMaker::LogRowMaker(const Dyn& openingBalance) : balance_(openingValue(openingBalance)) {}

bool LogRowMaker::next(const LogRecordView& record) {
    // The amounts first, so that a record that fails changes nothing.
    std::string profit, balanceText;
    // All the work happens in locals so that a CalcFailure leaves balance_, the texts and cells_
    // as they were.
    double profitValue = 0, balance = 0;
    try {
        profit = twoDecimals(recordProfit(record));
        // The balance adds the profit as shown, rounded.
        profitValue = *readWhole(profit);
        balance = balance_ + profitValue;
        balanceText = twoDecimals(balance);
    } catch (const CalcFailure&) {
        return false;
    }
    // The state is committed only once every amount has been computed.
    balance_ = balance;
    // A profit of exactly 0 counts as lost, so "0.00" goes in the Lost column and Won stays empty.
    bool lost = profitValue <= 0;
    profit_ = std::move(profit);
    balanceText_ = std::move(balanceText);

    double h = readLeading(record.RowHeight);
    height_ = twips(h);
    // Any RowHeight that is not a selection count leaves the cell empty; the
    // cells after it keep their columns.
    results_.clear();
    appendResults(results_, record, selectionsFor(h));
    // The trimmed fields view the caller's record, and the other cells view members. They stay
    // valid only while the record lives and until the next call rebuilds results_, profit_ and
    // balanceText_.
    cells_ = {trimBlanks(record.BetDate),          trimBlanks(record.BetType),          trimBlanks(record.BetTerms),
              trimBlanks(record.StakePerBet),      trimBlanks(record.TotalStake),       results_,
              lost ? std::string_view() : profit_, lost ? profit_ : std::string_view(), balanceText_};
    return true;
}

LogGrid buildLogGrid(const std::vector<LogRecord>& records, const Dyn& openingBalance) {
    LogGrid grid;
    grid.opening = openingBalance.text();
    grid.openingNegative = openingValue(openingBalance) < 0;
    grid.rows.reserve(records.size());

    LogRowMaker maker(openingBalance);
    for (const LogRecord& record : records) {
        if (!maker.next(LogRecordView(record))) {
            // The rows already made are kept; only the records from the failing one on are
            // missing.
            grid.complete = false;
            break;
        }
        LogGridRow& row = grid.rows.emplace_back();
        row.height = maker.height();
        // The views are copied into owned strings here because the next call to next() invalidates
        // them.
        for (int c = 0; c < kLogColumns; ++c) row.cells[c] = maker.cells()[c];
    }

    if (!grid.rows.empty()) {
        // The closing balance is the Balance column of the last row made, so it reflects a stop at
        // a failing record.
        grid.closing = grid.rows.back().cells[8];
        grid.closingNegative = grid.closing.front() == '-';
    }
    return grid;
}

}  // namespace pennant
