/*
 * Checks logText and writeLogText, which turn a log file's raw bytes and an opening balance into a
 * text table, JSON or CSV. Each test builds records with sampleRecord, joins their bytes with
 * bytesOf and compares the whole output. Balances, escaping, accented names and an amount beyond
 * range are covered case by case. The last test checks that the CSV form gives the same cells as
 * buildLogGrid over recordsOf, for a 3000-record log whose text arrives through a callback in
 * several pieces.
 */
#include "log/log_text.h"

#include <gtest/gtest.h>

#include "log/log_file.h"
#include "log/log_grid.h"
#include "log/log_test_support.h"

namespace pennant {
namespace {

using testing::sampleRecord;

// Joins each record's fixed-width bytes in order, so the text forms read them exactly as they
// would read a log file.
std::string bytesOf(const std::vector<LogRecord>& records) {
    std::string bytes;
    for (const LogRecord& r : records) bytes += r.toBytes();
    return bytes;
}

// The second bet pays 12.50 on a 1.00 stake, and its RowHeight of 400 gives it two selections. Its
// second name holds quotes and a comma, so each form must escape it; the expected output keeps
// only "Say \"When\"," of that name.
std::string twoBets() {
    std::vector<LogRecord> records = {sampleRecord("Red Rum", "0", "2.00"), sampleRecord("Arkle", "12.50", "1.00")};
    records[1].setRowHeight("400");
    records[1].setBetType("Double");
    records[1].setSelName(1, "Say \"When\", Sir");
    return bytesOf(records);
}

TEST(LogText, TableAlignsColumnsAsTheViewer) {
    EXPECT_EQ(logText(twoBets(), Dyn(100.0), LogTextForm::Table),
              "   DATE      BET    W OR P  STAKE  TOTAL STAKED          RESULTS           WON   LOST   BALANCE\n"
              "11/12/2026  Single   WIN     1.00          2.00  Red Rum LOST @EVENS             -2.00    98.00\n"
              "11/12/2026  Double   WIN     1.00          1.00  Arkle LOST @EVENS        11.50          109.50\n"
              "                                                 Say \"When\", LOST @EVENS\n"
              "\n"
              "Opening Balance 100\n"
              "Closing Balance 109.50\n");
}

// With no rows the heading words are set two spaces apart, the opening prints as given, and the
// closing balance is empty.
TEST(LogText, EmptyLogTable) {
    EXPECT_EQ(logText("", Dyn("abc"), LogTextForm::Table),
              "DATE  BET  W OR P  STAKE  TOTAL STAKED  RESULTS  WON  LOST  BALANCE\n"
              "\n"
              "Opening Balance abc\n"
              "Closing Balance\n");
}

TEST(LogText, JsonHoldsTheCellsEscaped) {
    EXPECT_EQ(logText(twoBets(), Dyn(100.0), LogTextForm::Json),
              "{\"rows\": [\n"
              "[\"11/12/2026\", \"Single\", \"WIN\", \"1.00\", \"2.00\", \"Red Rum LOST @EVENS\", \"\", \"-2.00\", "
              "\"98.00\"],\n"
              "[\"11/12/2026\", \"Double\", \"WIN\", \"1.00\", \"1.00\", \"Arkle LOST @EVENS\\nSay \\\"When\\\", LOST "
              "@EVENS\", \"11.50\", \"\", \"109.50\"]\n"
              "], \"opening\": \"100\", \"closing\": \"109.50\"}\n");
    // On an empty log, rows is an empty array and closing is empty; the opening shows backslash,
    // tab and a control character escaped.
    EXPECT_EQ(logText("", Dyn("a\\b\t\x01"), LogTextForm::Json),
              "{\"rows\": [], \"opening\": \"a\\\\b\\t\\u0001\", \"closing\": \"\"}\n");
}

// Embedded quotes are doubled, and the newline inside the RESULTS cell stays raw inside its
// quotes.
TEST(LogText, CsvQuotesEveryFieldAndEndsLinesWithCrLf) {
    EXPECT_EQ(
        logText(twoBets(), Dyn(100.0), LogTextForm::Csv),
        "\"DATE\",\"BET\",\"W OR P\",\"STAKE\",\"TOTAL STAKED\",\"RESULTS\",\"WON\",\"LOST\",\"BALANCE\"\r\n"
        "\"11/12/2026\",\"Single\",\"WIN\",\"1.00\",\"2.00\",\"Red Rum LOST @EVENS\",\"\",\"-2.00\",\"98.00\"\r\n"
        "\"11/12/2026\",\"Double\",\"WIN\",\"1.00\",\"1.00\",\"Arkle LOST @EVENS\nSay \"\"When\"\", LOST @EVENS\","
        "\"11.50\",\"\",\"109.50\"\r\n");
}

TEST(LogText, AccentedNamesCountAsOneColumn) {
    std::string table = logText(bytesOf({sampleRecord("Beauté", "0", "1.00")}), Dyn(0.0), LogTextForm::Table);
    // find gives byte offsets, which match columns here because everything before each match is
    // ASCII. The heading is the first line, so rfind finds no newline before it.
    std::size_t heading = table.find("RESULTS"), cell = table.find("Beauté");
    std::size_t headingLine = table.rfind('\n', heading), cellLine = table.rfind('\n', cell);
    // RESULTS is centred over "Beauté LOST @EVENS" (18 characters).
    EXPECT_EQ(heading - (headingLine == std::string::npos ? 0 : headingLine + 1), cell - (cellLine + 1) + 5);
}

// Record b's payout 1E999 is beyond double range, so rows stop before b and c is dropped too. Only
// a remains: pays 3 on 1, balance 2.00, which also becomes the closing balance.
TEST(LogText, AmountBeyondRangeEndsTheRowsAndTheLastRowGivesTheClosingBalance) {
    std::string bytes = bytesOf({sampleRecord("a", "3", "1"), sampleRecord("b", "1E999", "1"), sampleRecord("c")});
    std::string json = logText(bytes, Dyn(0.0), LogTextForm::Json);
    EXPECT_EQ(json.find("\"b LOST"), std::string::npos);
    EXPECT_NE(json.find("\"2.00\"]\n], \"opening\": \"0\", \"closing\": \"2.00\"}\n"), std::string::npos) << json;
    std::string table = logText(bytes, Dyn(0.0), LogTextForm::Table);
    EXPECT_EQ(table.substr(table.find("\n\n")), "\n\nOpening Balance 0\nClosing Balance 2.00\n");
}

// The text forms read the file's bytes themselves; the viewer reads records.
// Both must show the same cells, whatever the records hold.
TEST(LogText, RowsAreTheViewersCellsThroughAFullLog) {
    std::vector<LogRecord> records;
    for (int k = 0; k < 3000; ++k) {
        // Every seventh record gets an accented, quoted name, every fifth a payout of 7.25, and
        // totals cycle through 0.50 to 8.50.
        LogRecord r = sampleRecord(k % 7 ? "Runner " + std::to_string(k) : "Beauté \"B\"", k % 5 ? "0" : "7.25",
                                   std::to_string(k % 9) + ".50");
        r.setRowHeight(std::to_string(200 * (k % 8)));  // 0 and 1400 are no selection count
        r.setSelResult(1, "NON RAN");
        // Every eleventh record's odds hold a newline, which must pass into the quoted CSV cell.
        r.setSelOdds(2, k % 11 ? "9/2" : "1\n0/3");
        records.push_back(r);
    }
    std::string bytes = bytesOf(records);
    bytes.resize(bytes.size() - 100);  // a partial last record reads padded with blanks
    LogGrid grid = buildLogGrid(recordsOf(bytes), Dyn("-12.5"));
    // Cutting 100 bytes still leaves 3000 records, the last one padded.
    ASSERT_EQ(grid.rows.size(), records.size());

    // Builds the expected CSV from the grid's own cells, with the same quote-doubling and CRLF
    // rule the CSV form uses.
    std::string expected =
        "\"DATE\",\"BET\",\"W OR P\",\"STAKE\",\"TOTAL STAKED\",\"RESULTS\",\"WON\",\"LOST\",\"BALANCE\"\r\n";
    for (const LogGridRow& row : grid.rows) {
        for (int c = 0; c < kLogColumns; ++c) {
            expected += c > 0 ? ",\"" : "\"";
            for (char ch : row.cells[c]) expected += ch == '"' ? std::string("\"\"") : std::string(1, ch);
            expected += '"';
        }
        expected += "\r\n";
    }
    std::vector<std::size_t> pieces;
    std::string csv;
    // Each piece's size is recorded so the checks below can require more than two pieces, each
    // under 128 KiB.
    writeLogText(bytes, Dyn("-12.5"), LogTextForm::Csv, [&](std::string_view piece) {
        pieces.push_back(piece.size());
        csv += piece;
    });
    EXPECT_EQ(csv, expected);
    EXPECT_GT(pieces.size(), 2u);
    for (std::size_t size : pieces) EXPECT_LT(size, 128u * 1024);

    std::string table = logText(bytes, Dyn("-12.5"), LogTextForm::Table);
    // The table's closing balance must equal the grid's closing cell for the same text opening.
    EXPECT_EQ(table.substr(table.rfind("Closing")), "Closing Balance " + grid.closing + "\n");
}

}  // namespace
}  // namespace pennant
