// Adding, writing back and printing a bet price it afresh from what the
// window shows, so a record or a page never pairs odds with the amounts of
// another bet; Save As confirms typed odds. Each path is checked on the
// amounts the written record holds.
#include <gtest/gtest.h>

#include "app/log_add.h"
#include "app/log_edit.h"
#include "app/log_window_fixture.h"
#include "app/print_commands.h"
#include "app/slip_commands.h"
#include "base/text.h"
#include "log/log_file.h"

namespace pennant {
namespace {

using namespace testing;
using PricedCommands = LogWindowTest;

std::string trimmed(const std::string& field) { return std::string(trimBlanks(field)); }


TEST_F(PricedCommands, AddPricesOddsTypedWithoutEnter) {
    enter("Double", {{"Arkle", "EVENS", Result::Win}, {"Red Rum", "11/4", Result::Win}});
    ASSERT_EQ(m.Label[49], "7.50");
    m.typeOdds(1, "9/2");  // left with the mouse, never confirmed
    ASSERT_EQ(m.Label[49], "7.50");
    mnuAdd_Click(m);
    LogRecord r = readRecord(log(), 1);
    EXPECT_EQ(trimmed(r.SelOdds[1]), "9/2");
    EXPECT_EQ(trimmed(r.Payout), "11.00");
    EXPECT_EQ(trimmed(r.TotalStake), "1.09");
    EXPECT_EQ(m.Label[49], "11.00");
    EXPECT_EQ(m.StatusBar1[0], "DATA LOGGED: YES");
}

TEST_F(PricedCommands, AddAfterTheInputErrorLogsWhatTheEvensOddsPay) {
    enter("Double", {{"Arkle", "2/1", Result::Win}, {"Red Rum", "5/2", Result::Win}});
    ASSERT_EQ(m.Label[49], "10.50");
    m.typeOdds(0, "abc");
    m.pressKeyInOdds(0, 13);
    ASSERT_EQ(platform.messages.size(), 1u);
    ASSERT_EQ(m.Label[49], "10.50");  // the previous bet's amounts stay on show
    mnuAdd_Click(m);
    LogRecord r = readRecord(log(), 1);
    EXPECT_EQ(trimmed(r.SelOdds[0]), "EVENS");
    EXPECT_EQ(trimmed(r.SelOdds[1]), "EVENS");
    EXPECT_EQ(trimmed(r.Payout), "4.00");
}

TEST_F(PricedCommands, TypedOddsThatDoNotReadStopEveryCommand) {
    enter("Treble", {{"Arkle", "2/1", Result::Win}, {"Red Rum", "5/2", Result::Win}, {"Mill Reef", "2/1", Result::Win}});
    int printed = 0;
    platform.onPrint = [&](const PrintDocument&) { return ++printed, true; };
    // Slot 3 reads its pieces as whole numbers: "5/2x" is the input error.
    struct Command {
        const char* name;
        void (*run)(FrmMain&);
    };
    for (Command c : {Command{"add", [](FrmMain& f) { mnuAdd_Click(f); }},
                      Command{"print", [](FrmMain& f) { mnuPrint_Click(f); }},
                      Command{"save as", [](FrmMain& f) { mnuSaveas_Click(f); }}}) {
        SCOPED_TRACE(c.name);
        platform.messages.clear();
        m.typeOdds(2, "5/2x");
        c.run(m);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, "INPUT ERROR");
        EXPECT_EQ(m.row[2].odds, "EVENS");
    }
    EXPECT_FALSE(fs::exists(log()));
    EXPECT_EQ(printed, 0);
    EXPECT_TRUE(platform.fileDialogs.empty()) << "Save As stopped before asking for a file";
}

TEST_F(PricedCommands, PrintShowsTheAmountsOfTheOddsTyped) {
    enter("Single", {{"Arkle", "EVENS", Result::Win}});
    std::vector<std::string> page;
    platform.onPrint = [&](const PrintDocument& d) { return page = renderText(d), true; };
    m.typeOdds(0, "4/1");
    mnuPrint_Click(m);
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.back(), "Total won:5.00");
}

TEST_F(PricedCommands, UpdateLogWritesTheAmountsOfTheOddsTyped) {
    enter("Single", {{"Arkle", "EVENS", Result::Win}});
    mnuAdd_Click(m);
    LogViewerState viewer;
    viewer.fill(project);
    ASSERT_EQ(pickAction(viewer, m, 1, "edit"), PickOutcome::Edited);
    m.typeOdds(0, "7/2");
    Command3_Click(m);
    EXPECT_FALSE(m.editState);
    LogRecord r = readRecord(log(), 1);
    EXPECT_EQ(trimmed(r.SelOdds[0]), "7/2");
    EXPECT_EQ(trimmed(r.Payout), "4.50");
    EXPECT_EQ(m.StatusBar1[0], "DATA LOGGED: YES");
}

TEST_F(PricedCommands, LeavingAnOddsBoxConfirmsWhatWasTyped) {
    enter("Single", {{"Arkle", "EVENS", Result::Win}});
    m.leaveOdds(0);  // nothing typed: nothing recalculated
    EXPECT_EQ(m.StatusBar1[0], "DATA LOGGED: NO");
    mnuAdd_Click(m);
    m.leaveOdds(0);
    EXPECT_EQ(m.StatusBar1[0], "DATA LOGGED: YES");
    m.typeOdds(0, "4/1");
    m.leaveOdds(0);
    EXPECT_EQ(m.Label[49], "5.00");
    EXPECT_EQ(m.StatusBar1[0], "DATA LOGGED: NO");
}

TEST_F(PricedCommands, ASecondAddOfTheSameBetAsksAndAnyChangeAddsWithoutAsking) {
    enter("Single", {{"Arkle", "EVENS", Result::Win}});
    mnuAdd_Click(m);
    platform.messageAnswers = {Answer::No};
    mnuAdd_Click(m);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(countRecords(log()), 1);

    // A new name runs no recalculation, yet it is another bet.
    m.row[0].name = "Shergar";
    mnuAdd_Click(m);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(countRecords(log()), 2);
}

}  // namespace
}  // namespace pennant
