/*
 * Checks logReport, which lays out LogRecords as the printed log: heading, logname, opening
 * balance, one entry per bet and a closing balance. printLog prints that report through the
 * platform, or shows a message for an empty log, a failed print or an amount beyond range. Records
 * are built field by field and padded to their widths with fit, as if read from the file, and
 * renderText turns each document into lines compared exactly. Won, Lost and Balance, the RowHeight
 * selection count shared with buildLogGrid, and the shortening of "Selection n" placeholders are
 * each covered.
 */
#include "print/log_report.h"
#include "app/print_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "log/log_grid.h"
#include "support/fake_platform.h"

namespace pennant {
namespace {

using Lines = std::vector<std::string>;

// Pads with blanks or cuts to width, matching the record's fixed-width fields.
std::string fit(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}
std::string blanks(std::size_t n) { return std::string(n, ' '); }

struct Sel {
    std::string name, result, odds;
};

// Slots beyond sels get a "Selection n" placeholder losing at EVENS, so all six slots hold
// something; every opening balance field is "100".
LogRecord record(const std::string& type, const std::string& stake, const std::string& payout,
                 const std::vector<Sel>& sels, const std::string& rowHeight) {
    LogRecord r;
    r.RowHeight = fit(rowHeight, LogRecord::kRowHeight);
    r.BetDate = fit("11/12/2026", LogRecord::kBetDate);
    r.BetType = fit(type, LogRecord::kBetType);
    r.BetTerms = fit("WIN", LogRecord::kBetTerms);
    r.StakePerBet = fit("1.00", LogRecord::kStakePerBet);
    r.TotalStake = fit(stake, LogRecord::kTotalStake);
    for (std::size_t i = 0; i < 6; ++i) {
        Sel s = i < sels.size() ? sels[i] : Sel{"Selection " + std::to_string(i + 1), "LOST", "EVENS"};
        r.SelName[i] = fit(s.name, LogRecord::kSelName);
        r.SelResult[i] = fit(s.result, LogRecord::kSelResult);
        r.SelOdds[i] = fit(s.odds, LogRecord::kSelOdds);
    }
    r.Payout = fit(payout, LogRecord::kPayout);
    r.TaxPaid = fit("1", LogRecord::kTaxPaid);
    r.LogOpeningBalance = fit("100", LogRecord::kLogOpeningBalance);
    return r;
}

// One selection at 5/2; RowHeight 200 counts exactly one selection.
LogRecord single(const std::string& stake, const std::string& payout, const std::string& result = "LOST") {
    return record("Single", stake, payout, {{"Selection 1", result, "5/2"}}, "200");
}

// Opening defaults to 100 and the logname to DEFAULT.BSL.
Lines report(const std::vector<LogRecord>& records, const Dyn& opening = 100.0) {
    auto doc = logReport(records, "DEFAULT.BSL", opening);
    EXPECT_TRUE(doc.has_value());
    return doc ? renderText(*doc) : Lines{};
}

// The entry's line that holds the selection text and the money columns:
// the date and the total stake (both printed at their full width) each
// reach the next column, so it is the third line of the entry.
const std::size_t kFirstEntry = 7;
const std::size_t kMoneyLine = kFirstEntry + 2;

// Selection starts at column 33, Won at 53, Lost at 63 and Balance at 71; each piece must end
// before the next start for blanks() to pad it.
std::string moneyLine(const std::string& selection, const std::string& won, const std::string& lost,
                      const std::string& balance) {
    std::string s = blanks(33) + selection;
    s += blanks(53 - s.size()) + won;
    s += blanks(63 - s.size()) + lost;
    return s + blanks(71 - s.size()) + balance;
}

// Trace: stake 1.00, payout 0, so Lost -1 and balance 100 - 1 = 99. Numbers print with a trailing
// space, and non-negative ones with a leading space too. The placeholder "Selection 1" prints as
// "Sel 1".
TEST(LogReport, SingleLosingOneFromOpeningHundred) {
    Lines lines = report({single("1.00", "0")});
    Lines expected = {
        blanks(29) + "Pennant Calculator 95",
        " ",
        "Logname: DEFAULT.BSL",
        " ",
        "Opening Balance  100 ",
        " ",
        "Date   Bet      Win/Place Staked Results              Won      Lost    Balance",
        "11/12/2026",
        "       Single   WIN       1.00    ",
        blanks(33) + "Sel 1 LOST@5/2" + blanks(6) + " " + blanks(9) + "-1 " + blanks(5) + " 99 ",
        " ",
        "Closing Balance  99 ",
    };
    EXPECT_EQ(lines, expected);
}

TEST(LogReport, ShortFieldsStayOnOneLine) {
    // A date and a total stake that end before the next column keep the
    // whole entry on its first line.
    LogRecord r = single("1.00", "0");
    r.BetDate = "1/2/26";
    r.TotalStake = "1.00";
    Lines lines = report({r});
    EXPECT_EQ(lines[kFirstEntry], "1/2/26 Single   WIN       1.00   Sel 1 LOST@5/2" + blanks(6) + " " + blanks(9) +
                                      "-1 " + blanks(5) + " 99 ");
    EXPECT_EQ(lines[kFirstEntry + 1], " ");
}

// Traces: 12.50 - 1.00 prints 11.5 in Won; a payout equal to the stake prints Lost 0; a 0.25 loss
// prints "-.25"; "50 pounds" counts as 50 and "none" as 0. Two 0.125 profits each show .125 in
// Won, but the balance rounds to the cent: .13, then .26.
TEST(LogReport, WonLostAndBalanceColumns) {
    struct Case {
        const char* name;
        std::vector<LogRecord> records;
        Dyn opening;
        std::string selection, won, lost, balance, closing;  // of the first entry
    } cases[] = {
        {"profit unrounded in Won", {single("1.00", "12.50", "WON")}, 0.0, "Sel 1 WON@5/2", " 11.5 ", " ", " 11.5 ",
         " 11.5 "},
        {"payout equal to stake is Lost 0", {single("1.00", "1.00", "WON")}, 0.0, "Sel 1 WON@5/2", " ", " 0 ", " 0 ",
         " 0 "},
        {"loss below one", {single("0.25", "0")}, 0.0, "Sel 1 LOST@5/2", " ", "-.25 ", "-.25 ", "-.25 "},
        {"opening as typed text", {single("1.00", "0")}, Dyn("50 pounds"), "Sel 1 LOST@5/2", " ", "-1 ", " 49 ",
         " 49 "},
        {"opening without a number", {single("1.00", "3.50", "WON")}, Dyn("none"), "Sel 1 WON@5/2", " 2.5 ", " ",
         " 2.5 ", " 2.5 "},
        {"balance adds profits to the cent", {single("1.00", "1.125", "WON"), single("1.00", "1.125", "WON")}, 0.0,
         "Sel 1 WON@5/2", " .125 ", " ", " .13 ", " .26 "},
    };
    for (const Case& c : cases) {
        Lines lines = report(c.records, c.opening);
        EXPECT_EQ(lines[kMoneyLine], moneyLine(c.selection, c.won, c.lost, c.balance)) << c.name;
        EXPECT_EQ(lines.back(), "Closing Balance " + c.closing) << c.name;
    }
}

// Numeric openings keep the sign space; a text opening prints exactly as typed.
TEST(LogReport, OpeningBalanceAsHeld) {
    EXPECT_EQ(report({single("1.00", "0")}, 100.0)[4], "Opening Balance  100 ");
    EXPECT_EQ(report({single("1.00", "0")}, -25.5)[4], "Opening Balance -25.5 ");
    EXPECT_EQ(report({single("1.00", "0")}, Dyn("50 pounds"))[4], "Opening Balance 50 pounds");
}

// Profit 72.00 - 11.99 = 60.01, balance 160.01. The other three selections follow on their own
// lines, then a blank and the closing line.
TEST(LogReport, YankeePrintsFourSelectionLines) {
    LogRecord r = record("Yankee", "11.99", "72.00",
                         {{"Red Rum", "WON", "5/2"}, {"Selection 2", "WON", "EVENS"}, {"Arkle", "LOST", "100/30"},
                          {"Selection 4", "NON RAN", "EVENS"}},
                         "800");
    Lines lines = report({r});
    ASSERT_EQ(lines.size(), kMoneyLine + 1 + 3 + 2);
    EXPECT_EQ(lines[kMoneyLine], moneyLine("Red Rum WON@5/2", " 60.01 ", " ", " 160.01 "));
    EXPECT_EQ(Lines(lines.begin() + kMoneyLine + 1, lines.begin() + kMoneyLine + 4),
              (Lines{blanks(33) + "Sel 2 WON@EVENS", blanks(33) + "Arkle LOST@100/30", blanks(33) + "Sel 4 NON RAN@EVENS"}));
}

// The viewer and the printed log read RowHeight by one rule. A value that
// is none of 200 .. 1200 counts no selection: the viewer leaves RESULTS
// empty, while the printed entry still has selection 1 on its first line.
TEST(LogReport, RowHeightGivesTheSelectionCountInViewerAndReport) {
    struct Case {
        const char* rowHeight;
        int selections;
    } cases[] = {{"200", 1}, {"400", 2}, {"600", 3},  {"1000", 5}, {"1200", 6},
                 {"", 0},    {"300", 0}, {"1400", 0}, {"abc", 0},  {" 400", 2}};
    // " 400" still counts two, while 300, 1400, empty and non-numeric count none.
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + std::string(c.rowHeight) + '"');
        LogRecord r = record("Heinz", "1.00", "0", {}, c.rowHeight);
        EXPECT_EQ(selectionCount(r), c.selections);
        // RESULTS holds one selection per line, so newlines plus one give the count, and an empty
        // cell gives zero.
        std::string results = buildLogGrid({r}, 0.0).rows.at(0).cells[5];
        EXPECT_EQ(results.empty() ? 0 : std::count(results.begin(), results.end(), '\n') + 1, c.selections);

        Lines lines = report({r});
        // The report adds a line for each selection after the first; selection 1 always prints on
        // the money line.
        std::size_t further = c.selections > 1 ? static_cast<std::size_t>(c.selections - 1) : 0;
        EXPECT_EQ(lines.size(), kMoneyLine + 1 + further + 2);
        EXPECT_EQ(lines.at(kMoneyLine).substr(33, 16), "Sel 1 LOST@EVENS");
    }
}

// Only the text matching its own slot's placeholder shortens: "Selection 2" stays whole in slot 1
// and becomes "Sel 2" in slot 2.
TEST(LogReport, PlaceholderShortenedOnlyInItsOwnSlot) {
    LogRecord r = record("Double", "1.00", "4.00",
                         {{"Selection 2", "WON", "2/1"}, {"Selection 2", "WON", "2/1"}}, "400");
    Lines lines = report({r});
    EXPECT_EQ(lines[kMoneyLine].substr(33, 19), "Selection 2 WON@2/1");
    EXPECT_EQ(lines[kMoneyLine + 1], blanks(33) + "Sel 2 WON@2/1");
}

// No records yields no document rather than an empty report.
TEST(LogReport, EmptyLogHasNoReport) { EXPECT_FALSE(logReport({}, "DEFAULT.BSL", 0.0).has_value()); }

// printLog takes its opening balance and logname from project; onPrint keeps the rendered lines
// for checking.
class PrintLog : public ::testing::Test {
protected:
    Project project;
    testing::FakePlatform platform;
    Lines sent;

    void SetUp() override {
        project.OpeningBalance = 100.0;
        project.LogFileName = "bets.bsl";
        platform.onPrint = [this](const PrintDocument& doc) {
            sent = renderText(doc);
            return true;
        };
    }
};

TEST_F(PrintLog, EmptyLogShowsTheMessageAndPrintsNothing) {
    printLog(project, platform, {});
    EXPECT_EQ(platform.printed, 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "This Log contains no bets.");
    EXPECT_EQ(platform.messages[0].title, "Print Log Error");
    EXPECT_EQ(platform.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(platform.messages[0].buttons, Buttons::Ok);
}

// Profits -1 and 5.00 - 2.00 = 3 give 102. LogRecordCount and LogRec are left as the count and the
// last record, with all six placeholder names shortened.
TEST_F(PrintLog, PrintsTheReportAndLeavesTheLastRecordInLogRec) {
    std::vector<LogRecord> records = {single("1.00", "0"), single("2.00", "5.00", "WON")};
    printLog(project, platform, records);
    EXPECT_EQ(platform.printed, 1);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(sent[2], "Logname: bets.bsl");
    EXPECT_EQ(sent.back(), "Closing Balance  102 ");
    EXPECT_EQ(project.LogRecordCount, 2);
    LogRecord shortened = records[1];
    for (int k = 1; k <= 6; ++k) shortened.SelName[k - 1] = fit("Sel " + std::to_string(k), LogRecord::kSelName);
    EXPECT_EQ(project.LogRec, shortened);
    // The caller's records, like the file, keep the placeholder.
    EXPECT_EQ(records[1].SelName[0], "Selection 1");
}

TEST_F(PrintLog, FailedPrintIsReported) {
    platform.onPrint = [](const PrintDocument&) { return false; };
    printLog(project, platform, {single("1.00", "0")});
    EXPECT_EQ(platform.printed, 1);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Print Log Error");
    EXPECT_NE(platform.messages[0].text.find("could not be printed"), std::string::npos);
}

// 9E999 is beyond any double, so a message is shown instead of printing; unlike a failed print,
// printed stays 0.
TEST_F(PrintLog, AmountBeyondAnyNumberIsReportedNotPrinted) {
    printLog(project, platform, {single("1.00", "9E999", "WON")});
    EXPECT_EQ(platform.printed, 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Print Log Error");
}

}  // namespace
}  // namespace pennant
