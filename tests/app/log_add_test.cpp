/*
 * Tests adding the window's bet to the log file: the exact bytes each bet writes, the status bar
 * panels and counts that follow, and the ways an add can stop. FaultyOps makes one file step fail,
 * so a failed add can be shown to leave the file, count, status and LogRec as they were. The
 * remaining tests cover where the log lives, how names and empty amounts are stored, and how the
 * bet date is written.
 */
#include "app/log_add.h"

#include <gtest/gtest.h>

#include <regex>

#include "log/log_file.h"
#include "app/log_window_fixture.h"

namespace pennant {
namespace {

using namespace testing;
using LogAddTest = LogWindowTest;
using Step = FaultyOps::Step;

// A won single must match the stored fixture byte for byte. The same bytes become project.LogRec,
// and the status bar reports the bet logged with a count of 1.
TEST_F(LogAddTest, WonSingleIsStoredExactly) {
    enter("Single", {{"Shergar", "5/2", Result::Win}});
    mnuAdd_Click(m);
    EXPECT_EQ(fileBytes(log()), logFixture("single_won.bsl"));
    EXPECT_EQ(m.StatusBar1[0], "DATA LOGGED: YES");
    EXPECT_EQ(m.StatusBar1[2], "BETS LOGGED:  1");
    EXPECT_EQ(project.LogRec.toBytes(), logFixture("single_won.bsl"));
}

TEST_F(LogAddTest, Lucky15StoresAllSixResultsAndOdds) {
    enter("Lucky 15", {{"Red Rum", "2/1", Result::Lose},
                       {"Arkle", "3/1", Result::Lose},
                       {"Mill Reef", "4/1", Result::Lose},
                       {"Nijinsky", "5/1", Result::Lose}});
    mnuAdd_Click(m);
    EXPECT_EQ(fileBytes(log()), logFixture("lucky15.bsl"));
}

TEST_F(LogAddTest, PlaceTrebleStoresPlacedLostNonRan) {
    enter("Treble", {{"Red Rum", "4/1", Result::Win}, {"Arkle", "2/1", Result::Lose}, {"", "EVENS", Result::NR}},
          "0.50", 21);
    mnuAdd_Click(m);
    EXPECT_EQ(fileBytes(log()), logFixture("treble_place.bsl"));
}

// Select Bet, a name not among the types, or no type writes no file and changes neither the status
// bar nor the logged count.
TEST_F(LogAddTest, NoBetTypeWritesNothing) {
    for (const char* type : {"Select Bet", "Lucky 16", ""}) {
        SCOPED_TRACE(type);
        m.setCombo7(type);
        auto panels = m.StatusBar1;
        mnuAdd_Click(m);
        EXPECT_FALSE(fs::exists(log()));
        EXPECT_EQ(m.StatusBar1, panels);
        EXPECT_EQ(project.BetsLoggedCount, 0);
    }
}

// Re-adding the same bet asks for confirmation, so three adds show two boxes, both answered Yes.
// The file then holds 2 + 3 = 5 records, and the last equals the single fixture.
TEST_F(LogAddTest, AddingThreeTimesAppendsThreeRecords) {
    writeLog(log(), 2);
    project.BetsLoggedCount = 2;
    enter("Single", {{"Shergar", "5/2", Result::Win}});
    // The second and third adds of the same bet are confirmed.
    platform.messageAnswers = {Answer::Yes, Answer::Yes};
    for (int i = 0; i < 3; ++i) mnuAdd_Click(m);
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(m.StatusBar1[2], "BETS LOGGED:  5");
    EXPECT_EQ(countRecords(log()), 5);
    EXPECT_EQ(readRecordBytes(log(), 5), logFixture("single_won.bsl"));
    EXPECT_EQ(project.LogRecordCount, 4);
}

// A log already holding 32765 records' worth of bytes refuses the add with a box quoting that
// limit. File size, count and status stay as they were.
TEST_F(LogAddTest, FullLogShowsAMessageAndWritesNothing) {
    writeFile(log(), std::string(32765 * 223, ' '));
    project.BetsLoggedCount = 32765;
    enter("Single", {{"Shergar", "5/2", Result::Win}});
    mnuAdd_Click(m);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Add to Log");
    EXPECT_NE(platform.messages[0].text.find("32,765"), std::string::npos);
    EXPECT_EQ(fs::file_size(log()), 32765u * 223);
    EXPECT_EQ(project.BetsLoggedCount, 32765);
    EXPECT_EQ(m.StatusBar1[0], "DATA LOGGED: NO");
}

// Whichever of opening, locking, writing or syncing fails with ENOSPC, the box starts with the
// not-added sentence and includes the system's text for that error. File, count, status panels and
// LogRec are all left as before.
TEST_F(LogAddTest, FileErrorShowsAMessageAndChangesNothing) {
    auto records = writeLog(log(), 2);
    project.BetsLoggedCount = 2;
    m.StatusBar1[2] = "BETS LOGGED:  2";
    LogRecord before = project.LogRec;
    enter("Single", {{"Shergar", "5/2", Result::Win}});
    for (Step step : {Step::OpenLog, Step::Lock, Step::Write, Step::Sync}) {
        SCOPED_TRACE(static_cast<int>(step));
        FaultyOps ops;
        ops.fail = step;
        ops.error = ENOSPC;
        platform.messages.clear();
        mnuAdd_Click(m, ops);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text.rfind("The bet was not added to the log.", 0), 0u);
        EXPECT_NE(platform.messages[0].text.find("No space left on device"), std::string::npos);
        EXPECT_EQ(fileBytes(log()), records[0] + records[1]);
        EXPECT_EQ(project.BetsLoggedCount, 2);
        EXPECT_EQ(m.StatusBar1[2], "BETS LOGGED:  2");
        EXPECT_EQ(m.StatusBar1[0], "DATA LOGGED: NO");
        EXPECT_EQ(project.LogRec, before);
    }
}

// With the rollback failing too, three records remain on disk, so the box must give the
// may-have-been-added warning rather than the not-added one.
TEST_F(LogAddTest, ABetThatMayBeInTheLogIsNeverCalledNotAdded) {
    // The save fails, then so does taking the bet out again.
    struct SaveAndUndoFail : FaultyOps {
        bool truncate(int, std::int64_t) override {
            errno = EIO;
            return false;
        }
    } ops;
    ops.fail = Step::Sync;
    writeLog(log(), 2);
    enter("Single", {{"Shergar", "5/2", Result::Win}});
    mnuAdd_Click(m, ops);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text.rfind("The bet may have been added; check the log before adding it again.", 0),
              0u)
        << platform.messages[0].text;
    EXPECT_EQ(countRecords(log()), 3);
}

TEST_F(LogAddTest, MissingLogIsCreatedAndTheBetIsRecord1) {
    project.LogFileName = "new.bsl";
    enter("Single", {{"Shergar", "5/2", Result::Win}});
    mnuAdd_Click(m);
    EXPECT_EQ(fileBytes(dir / "new.bsl"), logFixture("single_won.bsl"));
    EXPECT_EQ(m.StatusBar1[2], "BETS LOGGED:  1");
}

// The count is taken from the file after writing, so a record another copy appended shows up: 2 +
// 1 + 1 = 4.
TEST_F(LogAddTest, CountShowsBetsAnotherCopyAddedMeanwhile) {
    writeLog(log(), 2);
    project.BetsLoggedCount = 2;
    appendRecord(log(), sampleRecord("Added by the other copy"));
    enter("Single", {{"Shergar", "5/2", Result::Win}});
    mnuAdd_Click(m);
    EXPECT_EQ(project.BetsLoggedCount, 4);
    EXPECT_EQ(m.StatusBar1[2], "BETS LOGGED:  4");
}

// A log given by a full path is written there, and nothing else appears in the test directory.
TEST_F(LogAddTest, LogResolvesAgainstItsOwnPathNeverTheCurrentDirectory) {
    fs::create_directories(dir / "elsewhere");
    project.LogFileName = (dir / "elsewhere" / "races.bsl").string();
    enter("Single", {{"Shergar", "5/2", Result::Win}});
    mnuAdd_Click(m);
    EXPECT_EQ(countRecords(dir / "elsewhere" / "races.bsl"), 1);
    EXPECT_EQ(namesIn(dir), std::set<std::string>{"elsewhere"});
}

// Names are cut to 11 characters, and a blank name is stored as Selection with its row number.
// Slots beyond the bet's two rows keep LogRec's old name padded to width, or get a placeholder, so
// row 2's window name is not logged.
TEST_F(LogAddTest, NamesBeyondTheBetKeepLogRecAndBlanksBecomePlaceholders) {
    project.LogRec.setSelName(2, "Old Three");
    enter("Double", {{"A name of 14 c", "EVENS", Result::Win}, {"   ", "EVENS", Result::Win}});
    m.row[2].name = "Not logged";
    mnuAdd_Click(m);
    LogRecord r = readRecord(log(), 1);
    EXPECT_EQ(r.RowHeight, "400 ");
    EXPECT_EQ(r.SelName[0], "A name of 1");
    EXPECT_EQ(r.SelName[1], "Selection 2");
    EXPECT_EQ(r.SelName[2], "Old Three  ");
    EXPECT_EQ(r.SelName[3], "Selection 4");
}

// é is stored as the single byte \xE9, and the name is padded with spaces to 11 bytes.
TEST_F(LogAddTest, AccentedNameIsStoredAsOneByte) {
    enter("Single", {{"Beauté", "5/2", Result::Win}});
    mnuAdd_Click(m);
    EXPECT_EQ(fileBytes(log()).substr(46, 11), "Beaut\xE9     ");
}

// A losing bet with tax on winnings leaves label 49 empty. The record stores 0 padded to the field
// width for payout and tax, and the opening balance as its text.
TEST_F(LogAddTest, EmptyPayoutIsStoredAs0AndOpeningBalanceAsText) {
    project.OpeningBalance = Dyn("-25.5");
    // A bet that pays nothing leaves the payout empty.
    enter("Single", {{"Shergar", "5/2", Result::Lose}});
    m.setCheck1(false);
    ASSERT_EQ(m.Label[49], "");
    mnuAdd_Click(m);
    LogRecord r = readRecord(log(), 1);
    EXPECT_EQ(r.Payout, "0           ");
    EXPECT_EQ(r.TaxPaid, "0        ");
    EXPECT_EQ(r.LogOpeningBalance, "-25.5       ");
}

// numericDate gives a two-digit day and month and a four-digit year. betDate keeps the platform's
// short date when it fits, as a ten-character ISO date does. A long, empty or non-ASCII date falls
// back to the digits form.
TEST_F(LogAddTest, BetDateFallsBackToDigitsWhenTheShortDateDoesNotFit) {
    EXPECT_EQ(
        numericDate(std::chrono::year_month_day{std::chrono::year{2026}, std::chrono::March, std::chrono::day{5}}),
        "05/03/2026");
    platform.today = "2026-12-11";
    EXPECT_EQ(betDate(platform), "2026-12-11");
    for (const char* longDate : {"Friday, 11 December 2026", "", "11.12.26 г"}) {
        platform.today = longDate;
        EXPECT_TRUE(std::regex_match(betDate(platform), std::regex(R"(\d\d/\d\d/\d\d\d\d)"))) << longDate;
    }
}

}  // namespace
}  // namespace pennant
