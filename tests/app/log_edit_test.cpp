// The viewer's pick actions and UPDATE LOG on the models: they act only on
// the record the user saw, and never lose or overwrite another bet.
#include "app/log_edit.h"

#include <gtest/gtest.h>

#include "app/log_add.h"
#include "app/log_window_fixture.h"
#include "base/numbers.h"
#include "log/log_file.h"

namespace pennant {
namespace {

using namespace testing;
using Step = FaultyOps::Step;

// Fixture that adds, on top of the fresh main window, a viewer over the current log and the raw
// bytes of each record written there, so a test can compare the file against exact records after a
// pick.
class LogEditTest : public LogWindowTest {
protected:
    // The rows a pick refers to stay as filled until fill is called again, which is how the
    // stale-viewer cases make the viewer lag behind the file.
    LogViewerState viewer;
    // Indexed from 0, while viewer rows and record numbers start at 1: the bet on row 2 is
    // records[1].
    std::vector<std::string> records;

    // A log of five bets, counted and shown in the viewer.
    void fiveBets() {
        records = writeLog(log(), 5);
        // Set by hand to match the five records, so a test can see whether a delete or an update
        // recounts the file or leaves the count alone.
        project.BetsLoggedCount = 5;
        viewer.fill(project);
    }
    // Uses the real file operations; tests that need a failing step or a change at the lock call
    // pickAction directly with their own ops.
    PickOutcome pick(int row, const char* mode) { return pickAction(viewer, m, row, mode); }
};

TEST_F(LogEditTest, FillReadsTheLogAsTheViewerLeavesIt) {
    fiveBets();
    EXPECT_EQ(viewer.recordCount(), 5);
    EXPECT_EQ(viewer.file(), log());
    // recordBytes counts from 1, so record 3 is records[2].
    EXPECT_EQ(viewer.recordBytes(3), records[2]);
    EXPECT_EQ(project.LogRecordCount, 5);
    // After a fill the project holds the record count and the last record read, here the fifth.
    EXPECT_EQ(project.LogRec.toBytes(), records[4]);
    EXPECT_EQ(viewer.grid().rows[1].cells[5], "Bet 2 LOST @EVENS");

    project.LogFileName = "new.bsl";
    // A name that does not exist yet is created empty by the fill rather than reported, as the
    // zero-size file shows.
    viewer.fill(project);
    EXPECT_EQ(viewer.recordCount(), 0);
    EXPECT_EQ(fs::file_size(dir / "new.bsl"), 0u);

    // Here the directory is missing, so no file can be created and the fill throws LogError
    // instead.
    project.LogFileName = (dir / "missing" / "x.bsl").string();
    EXPECT_THROW(viewer.fill(project), LogError);
}

TEST_F(LogEditTest, CountAfterADeleteOrUpdateShowsBetsAnotherCopyAddedMeanwhile) {
    fiveBets();
    // The appended record stands for a bet another running copy wrote after the fill; the delete
    // recounts the file, so six records less one leaves 5, not 4.
    appendRecord(log(), sampleRecord("Added by the other copy"));
    EXPECT_EQ(pick(2, "delete"), PickOutcome::Deleted);
    EXPECT_EQ(project.BetsLoggedCount, 5);
    EXPECT_EQ(m.StatusBar1[2], "BETS LOGGED:  5");

    fiveBets();
    ASSERT_EQ(pick(2, "edit"), PickOutcome::Edited);
    // Appended while the window is in edit mode; the update recounts on its way out, so the count
    // becomes 6 although this copy never added a bet.
    appendRecord(log(), sampleRecord("Added by the other copy"));
    Command3_Click(m);
    EXPECT_FALSE(m.editState);
    EXPECT_EQ(project.BetsLoggedCount, 6);
    EXPECT_EQ(m.StatusBar1[2], "BETS LOGGED:  6");
}

TEST_F(LogEditTest, HeadingRowAndEmptyRow) {
    fiveBets();
    // Row 0 is the heading: a pick there does nothing and shows no message.
    EXPECT_EQ(pick(0, "delete"), PickOutcome::Ignored);
    EXPECT_TRUE(platform.messages.empty());
    // Row 6 lies past the five records, so the pick is refused with a message rather than ignored.
    EXPECT_EQ(pick(6, "edit"), PickOutcome::NoCanDo);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "No Can Do");
    EXPECT_EQ(platform.messages[0].text, "No you can't edit/delete this line!");
    EXPECT_EQ(platform.messages[0].icon, Icon::Information);
    // A blank mode is ignored too; after all three picks the file still holds five records of 223
    // bytes and the window is not in edit mode.
    EXPECT_EQ(pick(3, " "), PickOutcome::Ignored);
    EXPECT_EQ(fs::file_size(log()), 5u * 223);
    EXPECT_FALSE(m.editState);
}

TEST_F(LogEditTest, DeleteRecord2Of5) {
    fiveBets();
    EXPECT_EQ(pick(2, "delete"), PickOutcome::Deleted);
    // Record 2 is removed and the rest close up in order, with nothing padded or reordered.
    EXPECT_EQ(fileBytes(log()), records[0] + records[2] + records[3] + records[4]);
    EXPECT_EQ(project.BetsLoggedCount, 4);
    EXPECT_EQ(m.StatusBar1[2], "BETS LOGGED:  4");
    EXPECT_TRUE(platform.messages.empty());
    // Refilling reads the shortened file, so the viewer's rows match the log again.
    viewer.fill(project);
    EXPECT_EQ(viewer.recordCount(), 4);
}

TEST_F(LogEditTest, FailedDeleteSaysSoAndKeepsTheCount) {
    fiveBets();
    m.StatusBar1[2] = "BETS LOGGED:  5";
    // Whichever of the three steps fails, the log stays byte for byte as it was and the count and
    // panel are untouched.
    for (Step step : {Step::OpenLog, Step::Write, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        FaultyOps ops;
        ops.fail = step;
        platform.messages.clear();
        // A failed delete returns Refill, so the viewer is redrawn from the file instead of
        // trusting its old rows.
        EXPECT_EQ(pickAction(viewer, m, 2, "delete", ops), PickOutcome::Refill);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text.rfind("The line was not deleted", 0), 0u);
        EXPECT_EQ(fileBytes(log()), records[0] + records[1] + records[2] + records[3] + records[4]);
        EXPECT_EQ(project.BetsLoggedCount, 5);
        EXPECT_EQ(m.StatusBar1[2], "BETS LOGGED:  5");
        // No scratch file is left beside the log after any failure.
        EXPECT_EQ(namesIn(dir), std::set<std::string>{"DEFAULT.BSL"});
    }
}

TEST_F(LogEditTest, LeftoverScratchFileIsKeptByAPick) {
    fiveBets();
    // A scratch file left behind earlier; the refused pick and the edit both leave it as it is,
    // and only the delete in the next test moves it.
    writeFile(dir / "LOG.TMP", records[0]);
    EXPECT_EQ(pick(6, "delete"), PickOutcome::NoCanDo);
    EXPECT_EQ(pick(2, "edit"), PickOutcome::Edited);
    EXPECT_EQ(fileBytes(dir / "LOG.TMP"), records[0]);
}

TEST_F(LogEditTest, DeleteMovesALeftoverScratchFileAsideAndSaysWhereOnce) {
    fiveBets();
    writeFile(dir / "LOG.TMP", records[0]);
    // The delete moves the leftover LOG.TMP to LOG.TMP.1 instead of overwriting it and reports the
    // new path in one "Delete Line" message.
    EXPECT_EQ(pick(2, "delete"), PickOutcome::Deleted);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Delete Line");
    EXPECT_NE(platform.messages[0].text.find((dir / "LOG.TMP.1").string()), std::string::npos);
    EXPECT_EQ(fileBytes(dir / "LOG.TMP.1"), records[0]);
    EXPECT_EQ(fileBytes(log()), records[0] + records[2] + records[3] + records[4]);

    viewer.fill(project);
    // With no leftover this time, the second delete shows no further message and makes no further
    // numbered copy.
    EXPECT_EQ(pick(1, "delete"), PickOutcome::Deleted);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(namesIn(dir), (std::set<std::string>{"DEFAULT.BSL", "LOG.TMP.1"}));
}

// Each way the log can change under a viewer that stays open.
TEST_F(LogEditTest, StaleViewerNeverDeletesOrEditsAnotherBet) {
    // Each change is made after fiveBets filled the viewer, and each must make both a delete and
    // an edit of row 2 refuse with Refill.
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"log switched",
         [this] {
             writeLog(dir / "other.bsl", 5);
             project.LogFileName = "other.bsl";
         }},
        {"record changed", [this] { replaceRecord(log(), 2, sampleRecord("Changed")); }},
        {"earlier record deleted", [this] { deleteRecord(log(), 1); }},
        {"log cleared", [this] { fs::remove(log()); }},
        {"log cleared and refilled", [this] { writeLog(log(), 1); }},
    };
    for (const auto& c : cases) {
        for (const char* mode : {"delete", "edit"}) {
            SCOPED_TRACE(std::string(c.name) + " " + mode);
            fiveBets();
            c.change();
            // "none" marks a missing file, so a removed log compares equal only if it is still
            // missing after the pick.
            std::string logBefore = fs::exists(log()) ? fileBytes(log()) : "none";
            std::string otherBefore = fs::exists(dir / "other.bsl") ? fileBytes(dir / "other.bsl") : "none";
            platform.messages.clear();

            EXPECT_EQ(pick(2, mode), PickOutcome::Refill);
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_NE(platform.messages[0].text.find("The log has changed since it was shown"), std::string::npos);
            EXPECT_EQ(fs::exists(log()) ? fileBytes(log()) : "none", logBefore);
            EXPECT_EQ(fs::exists(dir / "other.bsl") ? fileBytes(dir / "other.bsl") : "none", otherBefore);
            EXPECT_EQ(project.BetsLoggedCount, 5);
            EXPECT_FALSE(m.editState);

            // Reset so the next case's fiveBets writes and fills from the default log again.
            project.LogFileName = "DEFAULT.BSL";
            fs::remove(dir / "other.bsl");
        }
    }
}

// The other copy deletes the first bet after this copy's checks but before
// it holds the lock: the lines shift, and the bet now on line 2 is not the
// one the user picked.
TEST_F(LogEditTest, ALineShiftedJustBeforeTheLockIsLeftAlone) {
    fiveBets();
    // ChangedAtLock runs the given change when the lock is taken, after the pick's own checks have
    // already passed.
    ChangedAtLock ops([this] { deleteRecord(log(), 1); });
    EXPECT_EQ(pickAction(viewer, m, 2, "delete", ops), PickOutcome::Refill);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("The log has changed since it was shown"), std::string::npos);
    EXPECT_EQ(fileBytes(log()), records[1] + records[2] + records[3] + records[4]);

    fiveBets();
    ASSERT_EQ(pick(2, "edit"), PickOutcome::Edited);
    platform.messages.clear();
    // The same race during UPDATE LOG: the record is checked again under the lock, the file is
    // left as the other copy made it, and the window stays in edit mode.
    ChangedAtLock again([this] { deleteRecord(log(), 1); });
    Command3_Click(m, again);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("has changed or is gone"), std::string::npos);
    EXPECT_EQ(fileBytes(log()), records[1] + records[2] + records[3] + records[4]);
    EXPECT_TRUE(m.editState);
}

TEST_F(LogEditTest, BetAddedSinceTheViewerFilledSurvivesADelete) {
    fiveBets();
    // A bet this window adds after the fill goes at the end of the log; deleting record 2 must
    // keep it, so the file ends with exactly the fixture bytes the add wrote.
    enter("Single", {{"Shergar", "5/2", Result::Win}});
    mnuAdd_Click(m);
    EXPECT_EQ(pick(2, "delete"), PickOutcome::Deleted);
    EXPECT_EQ(fileBytes(log()), records[0] + records[2] + records[3] + records[4] + logFixture("single_won.bsl"));
}

TEST_F(LogEditTest, EditPutsTheLoggedBetIntoTheWindow) {
    LogRecord dbl = sampleRecord("Red Rum");
    dbl.setRowHeight("400");
    dbl.setBetType("Double");
    dbl.setStakePerBet("0.50");
    dbl.setTaxPaid("1");
    dbl.setSelName(1, "Arkle");
    dbl.setSelResult(0, "WON");
    dbl.setSelOdds(0, "5/2");
    dbl.setSelResult(1, "NON RAN");
    dbl.setSelOdds(1, "100/30");
    dbl.setSelOdds(5, "7/1");
    writeFile(log(), sampleRecord("First").toBytes() + dbl.toBytes());
    // The window is first set to other values (box unticked, Single, stake 1.00, option 20), so
    // every value shown after the edit must have come from the record.
    m.setCheck1(false);
    enter("Single", {{"Someone", "2/1", Result::Win}}, "1.00", 20);
    viewer.fill(project);

    EXPECT_EQ(pick(2, "edit"), PickOutcome::Edited);
    EXPECT_EQ(m.terms, Terms::ToWin);
    EXPECT_EQ(m.Label[8], "Win");
    EXPECT_TRUE(m.Check1);
    EXPECT_EQ(m.Combo7, "Double");
    // Only the rows a Double uses are shown: row 1 appears, row 2 does not.
    EXPECT_TRUE(m.row[1].shown);
    EXPECT_FALSE(m.row[2].shown);
    // The stake comes back in its shortest form: "0.50" shows as "0.5".
    EXPECT_EQ(m.Combo8, "0.5");
    // Names keep the record's blank padding to 11 characters; the empty third slot shows the
    // placeholder "Selection 3".
    EXPECT_EQ(m.row[0].name, "Red Rum    ");
    EXPECT_EQ(m.row[1].name, "Arkle      ");
    EXPECT_EQ(m.row[2].name, "Selection 3");
    EXPECT_EQ(m.row[1].odds, "100/30");
    // Row 5's odds come back though the row is hidden, so every slot of the record reaches the
    // window.
    EXPECT_EQ(m.row[5].odds, "7/1");
    EXPECT_EQ(m.row[0].result, Result::Win);
    EXPECT_EQ(m.row[1].result, Result::NR);
    // Recalculated with the record's odds: 0.50 at 5/2, the non-runner at 0.
    EXPECT_EQ(m.Label[49], "1.75");
    EXPECT_TRUE(m.editState);
    // The window keeps the record number and the record as read; UPDATE LOG refuses further down
    // when the file no longer holds that record there.
    EXPECT_EQ(project.PickedRecordNumber, 2);
    EXPECT_EQ(project.LogRec, dbl);
}

TEST_F(LogEditTest, EnterStraightAfterEditWritesTheRecordBackUnchanged) {
    for (const char* name : {"single_won.bsl", "lucky15.bsl", "treble_place.bsl"}) {
        SCOPED_TRACE(name);
        std::string first = sampleRecord("First").toBytes(), last = sampleRecord("Last").toBytes();
        // Each fixture sits between two other records, so a write in the wrong place or of the
        // wrong length would show in the bytes around it.
        writeFile(log(), first + logFixture(name) + last);
        viewer.fill(project);
        ASSERT_EQ(pick(2, "edit"), PickOutcome::Edited);
        Command3_Click(m);
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_FALSE(m.editState);
        // Only the stake comes back in its shortest form ("1.00" as "1").
        LogRecord expected = LogRecord::fromBytes(logFixture(name));
        // readLeading takes the number at the start of the stake field and shortestForm writes it
        // back, as "1" for "1.00".
        expected.setStakePerBet(shortestForm(readLeading(expected.StakePerBet)));
        EXPECT_EQ(fileBytes(log()), first + expected.toBytes() + last);
    }
}

TEST_F(LogEditTest, AddViewEditUpdateKeepsTheRecordNumberAndLength) {
    enter("Single", {{"Shergar", "5/2", Result::Win}});
    mnuAdd_Click(m);
    enter("Double", {{"Red Rum", "2/1", Result::Win}, {"Arkle", "3/1", Result::Win}});
    mnuAdd_Click(m);
    // The third add repeats the Double and is confirmed with Yes, so the log holds three records.
    platform.messageAnswers = {Answer::Yes};  // the same bet again
    mnuAdd_Click(m);
    std::string before = fileBytes(log());
    viewer.fill(project);

    ASSERT_EQ(pick(2, "edit"), PickOutcome::Edited);
    m.clickOption(FrmMain::optionFor(1, Result::Lose));
    // A new date, so the rewritten record can be told apart by its date.
    platform.today = "12/12/2026";
    Command3_Click(m);

    EXPECT_FALSE(m.editState);
    // 669 bytes is 3 × 223: the update keeps both the record count and the record length.
    EXPECT_EQ(fs::file_size(log()), 669u);
    std::string after = fileBytes(log());
    // Bytes 0–222 (record 1) and from 446 on (record 3) are unchanged; only record 2 was
    // rewritten.
    EXPECT_EQ(after.substr(0, 223), before.substr(0, 223));
    EXPECT_EQ(after.substr(446), before.substr(446));
    LogRecord r = readRecord(log(), 2);
    EXPECT_EQ(r.BetDate, "12/12/2026");
    // The result is written padded to 7 characters, and the untouched name keeps its padding.
    EXPECT_EQ(r.SelResult[1], "LOST   ");
    EXPECT_EQ(r.SelName[1], "Arkle      ");
    EXPECT_EQ(project.BetsLoggedCount, 3);
}

TEST_F(LogEditTest, UpdateActsOnlyOnTheRecordTakenIntoTheWindow) {
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"record changed", [this] { replaceRecord(log(), 2, sampleRecord("Changed")); }},
        {"earlier record deleted", [this] { deleteRecord(log(), 1); }},
        {"log cleared", [this] { fs::remove(log()); }},
        {"log switched",
         [this] {
             fs::copy_file(log(), dir / "copy.bsl");
             project.LogFileName = "copy.bsl";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fiveBets();
        ASSERT_EQ(pick(2, "edit"), PickOutcome::Edited);
        c.change();
        std::string logBefore = fs::exists(log()) ? fileBytes(log()) : "none";
        platform.messages.clear();

        Command3_Click(m);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, "Update Log");
        // Each change makes UPDATE LOG refuse with one "Update Log" message, leave the log and any
        // copy as they were, and keep the window in edit mode.
        EXPECT_TRUE(m.editState);
        EXPECT_EQ(fs::exists(log()) ? fileBytes(log()) : "none", logBefore);
        if (fs::exists(dir / "copy.bsl")) {
            EXPECT_EQ(fileBytes(dir / "copy.bsl"), logBefore);
        }

        m.Command4_Click();
        // Restored so the next case's fiveBets writes and fills from the same default log.
        project.LogFileName = "DEFAULT.BSL";
        fs::remove(dir / "copy.bsl");
    }
}

TEST_F(LogEditTest, FailedUpdateSaysSoAndStaysInTheEditState) {
    fiveBets();
    ASSERT_EQ(pick(3, "edit"), PickOutcome::Edited);
    m.clickOption(FrmMain::optionFor(0, Result::Win));
    for (Step step : {Step::OpenLog, Step::Write, Step::Sync}) {
        SCOPED_TRACE(static_cast<int>(step));
        FaultyOps ops;
        ops.fail = step;
        platform.messages.clear();
        // A failure at opening, writing or syncing leaves all five records as they were and the
        // window still in edit mode.
        Command3_Click(m, ops);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text.rfind("The bet was not written back to the log.", 0), 0u);
        EXPECT_EQ(fileBytes(log()), records[0] + records[1] + records[2] + records[3] + records[4]);
        EXPECT_TRUE(m.editState);
    }
    // With the real operations the same update now succeeds, so each failure left the window ready
    // to try again.
    Command3_Click(m);
    EXPECT_FALSE(m.editState);
    EXPECT_EQ(readRecord(log(), 3).SelResult[0], "WON    ");
}

TEST_F(LogEditTest, PlaceholderNameComesBackAndIsWrittenBackUnchanged) {
    // The fixture's third name is the placeholder, which the edit shows as "Selection 3" and the
    // update must write back as it was, while the changed first name is padded to 11 characters.
    writeFile(log(), logFixture("treble_place.bsl"));
    viewer.fill(project);
    ASSERT_EQ(pick(1, "edit"), PickOutcome::Edited);
    EXPECT_EQ(m.row[2].name, "Selection 3");
    m.row[0].name = "Red Rum II";
    Command3_Click(m);
    LogRecord r = readRecord(log(), 1);
    EXPECT_EQ(r.SelName[0], "Red Rum II ");
    EXPECT_EQ(r.SelName[2], "Selection 3");
}

}  // namespace
}  // namespace pennant
