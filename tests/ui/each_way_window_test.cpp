// Each-way terms, the Place column, the Rule 4 and dead-heat boxes, exact
// and decimal odds, through the main window's real widgets.
#include <QMessageBox>
#include <QTableView>

#include "app/log_add.h"
#include "app/log_edit.h"
#include "log/log_file.h"
#include "log/log_test_support.h"
#include "ui_fixture.h"

namespace pennant::testing {
namespace {

using EachWayWindowUi = MainWindowTest;

// Each-way terms double the bets: one Single at 10.00 a bet shows 2 bets and a stake of 20.00, and
// only then does the Place column appear.
TEST_F(EachWayWindowUi, TermsSwitchingShowsThePlaceColumnAndRewritesTheStake) {
    pick(combo("Combo7"), "Single");
    pick(combo("Combo8"), "10.00");
    pick(combo("Combo1_0"), "12/1");
    EXPECT_FALSE(shown("Option24"));
    option(22)->click();
    EXPECT_TRUE(shown("Option24"));
    EXPECT_TRUE(shown("Label76"));
    EXPECT_EQ(text("Label52"), "2");
    EXPECT_EQ(text("Label55"), "20.00");
    EXPECT_EQ(text("Label8"), "Win");
    option(24)->click();  // placed
    EXPECT_EQ(text("Label45"), "40.00");
    EXPECT_EQ(text("Label70"), "0.00");
    EXPECT_EQ(text("Label71"), "40.00");

    // Place terms leave one bet, so the stake falls back to 10.00, the Place column hides and the
    // row's placed choice reverts to its Lose option.
    option(20)->click();  // place terms: the placed row goes back to Lose
    EXPECT_FALSE(shown("Option24"));
    EXPECT_FALSE(shown("Label70"));
    EXPECT_TRUE(option(2)->isChecked());
    EXPECT_EQ(text("Label52"), "1");
    EXPECT_EQ(text("Label55"), "10.00");
    EXPECT_EQ(text("Label8"), "Place");
}

// Worked numbers: 10.00 at 5/1 returns 60.00; a Rule 4 of 20 takes a fifth off the 50.00 winnings,
// 40.00 plus the 10.00 stake gives 50.00; a dead heat of 1/2 halves 60.00 to 30.00.
TEST_F(EachWayWindowUi, Rule4AndDeadHeatBoxesTakeAPickOrAConfirmedValueAndRefuseOthers) {
    pick(combo("Combo7"), "Single");
    pick(combo("Combo8"), "10.00");
    pick(combo("Combo1_0"), "5/1");
    option(1)->click();
    EXPECT_EQ(text("Label37"), "60.00");
    pick(combo("Combo3_0"), "20");
    EXPECT_EQ(text("Label37"), "50.00");

    // A typed value waits for Enter, or for the focus to leave the box.
    typeInto(combo("Combo3_0"), "7");
    EXPECT_EQ(text("Label37"), "50.00");
    QTest::keyClick(combo("Combo3_0"), Qt::Key_Return);
    settle();
    // The refused 7 raises one message titled Rule 4, and the box returns to its last accepted
    // value.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Rule 4");
    EXPECT_EQ(combo("Combo3_0")->currentText(), "20") << "the row keeps its deduction";
    // Emptying the box and tabbing away removes the deduction, so the return is back to the full
    // 60.00.
    typeInto(combo("Combo3_0"), "");
    QTest::keyClick(combo("Combo3_0"), Qt::Key_Tab);
    settle();
    EXPECT_EQ(text("Label37"), "60.00");

    typeInto(combo("Combo4_0"), "1/2");
    QTest::keyClick(combo("Combo4_0"), Qt::Key_Tab);
    settle();
    EXPECT_EQ(text("Label37"), "30.00");
    // 3/2 is refused as a dead-heat value with a Dead Heat message, and the box keeps 1/2.
    typeInto(combo("Combo4_0"), "3/2");
    QTest::keyClick(combo("Combo4_0"), Qt::Key_Return);
    settle();
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].title, "Dead Heat");
    EXPECT_EQ(combo("Combo4_0")->currentText(), "1/2");

    // A new bet empties both the Rule 4 and the dead-heat boxes.
    trigger(&w(), "mnuNew");
    EXPECT_EQ(combo("Combo3_0")->currentText(), "");
    EXPECT_EQ(combo("Combo4_0")->currentText(), "");
}

TEST_F(EachWayWindowUi, EnterInARule4BoxNeverPressesUpdateLog) {
    pick(combo("Combo7"), "Single");
    option(1)->click();
    // The bet is logged, then taken back into edit state through the viewer's state, so Command3,
    // shown only while editing, is the button Enter could press.
    mnuAdd_Click(w().model());
    LogViewerState viewer;
    viewer.fill(w().project());
    ASSERT_EQ(pickAction(viewer, w().model(), 1, "edit"), PickOutcome::Edited);
    w().refresh();
    ASSERT_TRUE(find<QPushButton>(&w(), "Command3")->isVisible());
    w().activateWindow();
    typeInto(combo("Combo3_0"), "10");
    // The key goes to the combo's line edit, where the typed text sits; the edit must go on and
    // the deduction of 10 must reach the model's first row.
    QTest::keyClick(combo("Combo3_0")->lineEdit(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(w().model().editState) << "the edit goes on";
    EXPECT_EQ(w().model().row[0].deduction, 10);
}

TEST_F(EachWayWindowUi, ExactAndDecimalOddsFromTheOptionsMenu) {
    pick(combo("Combo7"), "Single");
    pick(combo("Combo8"), "10.00");
    pick(combo("Combo1_0"), "100/30");
    option(1)->click();
    // 10.00 at 100/30 shows 43.30 by default; exact odds give 10 + 10 × 100/30 = 43.33.
    EXPECT_EQ(text("Label37"), "43.30");
    trigger(&w(), "mnuExact");
    EXPECT_TRUE(find<QAction>(&w(), "mnuExact")->isChecked());
    EXPECT_EQ(text("Label37"), "43.33");
    // Triggering it again turns exact odds off before the decimal checks.
    trigger(&w(), "mnuExact");

    trigger(&w(), "mnuDecimal");
    EXPECT_TRUE(find<QAction>(&w(), "mnuDecimal")->isChecked());
    // In decimal mode 100/30 shows as 4.33, and each odds list is rewritten: 46 items, with 2.00
    // where fractional mode has EVENS.
    EXPECT_EQ(combo("Combo1_0")->currentText(), "4.33");
    EXPECT_EQ(combo("Combo1_1")->itemText(0), "1.40");
    EXPECT_EQ(combo("Combo1_1")->itemText(11), "2.00");
    EXPECT_EQ(combo("Combo1_1")->count(), 46);
    // 3.50 on 10.00 returns 35.00, the stake included.
    pick(combo("Combo1_0"), "3.50");
    EXPECT_EQ(text("Label37"), "35.00");
    typeInto(combo("Combo1_0"), "12.345");
    QTest::keyClick(combo("Combo1_0"), Qt::Key_Return);
    settle();
    EXPECT_EQ(text("Label37"), "123.50");
    trigger(&w(), "mnuDecimal");
    // Back in fractional mode the list shows fractions again, while a typed price that is not on
    // the list keeps the text the user typed.
    EXPECT_EQ(combo("Combo1_1")->itemText(11), "EVENS");
    EXPECT_EQ(combo("Combo1_0")->currentText(), "12.345") << "a text off the list stays as typed";
}

// An each-way double with a Rule 4 and a dead heat, logged, taken back
// with Edit through the viewer and written back with UPDATE LOG at once:
// the same terms, codes, odds and payout.
TEST_F(EachWayWindowUi, EditAndUpdateLogKeepAnEachWayRecord) {
    pick(combo("Combo7"), "Double");
    option(23)->click();
    pick(combo("Combo1_0"), "7/4");
    pick(combo("Combo1_1"), "5/1");
    option(1)->click();
    option(25)->click();
    pick(combo("Combo3_0"), "25");
    pick(combo("Combo4_1"), "1/3");
    // Command2 logs the double as record 1 of DEFAULT.BSL, read back as the reference for the
    // rewrite.
    click(&w(), "Command2");
    LogRecord before = readRecord(file("DEFAULT.BSL"), 1);
    // These stored result codes come from the first row's Rule 4 of 25 and the second row's 1/3
    // dead heat.
    ASSERT_EQ(before.SelResult[0], "WR25   ");
    ASSERT_EQ(before.SelResult[1], "PD13   ");
    // A new bet and To win terms clear the window, so whatever shows after the edit can only come
    // from the record.
    trigger(&w(), "mnuNew");
    option(19)->click();

    // expectModal is set up before mnuView, since the viewer runs modally and the trigger returns
    // only after the callback's actions end it: Edit Line, a click on the first bet, then Enter.
    expectModal([](QWidget* viewer) {
        click(viewer, "Command2");  // Edit Line
        auto* grid = find<QTableView>(viewer, "Grid1");
        QRect first = grid->visualRect(grid->model()->index(0, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first.center());
        QTest::keyClick(grid, Qt::Key_Return);
    });
    trigger(&w(), "mnuView");
    // The edit restores both terms options and both boxes from the record.
    ASSERT_TRUE(w().model().editState);
    EXPECT_TRUE(option(23)->isChecked());
    EXPECT_TRUE(option(25)->isChecked());
    EXPECT_EQ(combo("Combo3_0")->currentText(), "25");
    EXPECT_EQ(combo("Combo4_1")->currentText(), "1/3");
    // Command3 writes the record back over record 1 and ends the edit state.
    click(&w(), "Command3");
    EXPECT_FALSE(w().model().editState);
    LogRecord after = readRecord(file("DEFAULT.BSL"), 1);
    expectSameBetWrittenBack(after, before);
}

// A Patent is three singles, three doubles and one treble: 7 bets over three rows, so the fourth
// name box stays hidden.
TEST_F(EachWayWindowUi, APatentShowsThreeRowsAndItsSevenBets) {
    pick(combo("Combo7"), "Patent");
    EXPECT_EQ(text("Label52"), "7");
    EXPECT_EQ(text("Label17"), "3");
    EXPECT_EQ(text("Label18"), "3");
    EXPECT_EQ(text("Label19"), "1");
    EXPECT_TRUE(shown("Text3"));
    EXPECT_FALSE(shown("Text4"));
    pick(combo("Combo1_0"), "2/1");
    pick(combo("Combo1_1"), "3/1");
    for (int n : {1, 4, 7}) option(n)->click();
    EXPECT_EQ(text("Label45"), "59.00");
}

}  // namespace
}  // namespace pennant::testing
