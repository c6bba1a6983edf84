// What a screen reader says for the windows' controls: each input and each
// result has a name a listener understands, and a result still gives its
// shown text as its value.
#include <QAccessible>
#include <QRegularExpression>

#include "ui/frm_log.h"
#include "ui/frm_stats.h"
#include "ui/frm_log_options.h"
#include "ui_fixture.h"

namespace pennant::testing {
namespace {

// Gives a marker text when Qt has no accessible interface for the control, so a failed expectation
// prints that marker instead of dereferencing null; "what" chooses between the spoken name and the
// spoken value.
QString spoken(QObject* control, QAccessible::Text what = QAccessible::Name) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(what) : QStringLiteral("(no accessible interface)");
}

// One row of an expected table: a control's object name and the text a screen reader must speak
// for it.
struct Named {
    const char* control;
    const char* name;
};

class AccessibleNames : public UiTest {
protected:
    // Finds each control by object name in the given window and compares its accessible name. The
    // control's name is streamed into any failure, so the message says which row of the table
    // failed.
    void expectNames(QWidget* window, std::initializer_list<Named> table) {
        for (const Named& n : table) EXPECT_EQ(spoken(find(window, n.control)), n.name) << n.control;
    }
};

// A sample of the main window: inputs of rows 2 and 6, the terms and stake inputs, the result
// labels, the three status panels and the Add to Log button.
TEST_F(AccessibleNames, MainWindowInputsAndResults) {
    expectNames(&mainWindow(), {
                                   {"Combo7", "Bet type"},
                                   {"Text2", "Selection 2 name"},
                                   {"Combo1_1", "Selection 2 odds"},
                                   {"Option4", "Selection 2 won"},
                                   {"Option5", "Selection 2 lost"},
                                   {"Option6", "Selection 2 non-runner"},
                                   {"Text6", "Selection 6 name"},
                                   {"Option18", "Selection 6 non-runner"},
                                   {"Option19", "To win"},
                                   {"Combo8", "Stake per bet"},
                                   {"Check1", "Tax paid on stake"},
                                   {"Label17", "Singles in the bet"},
                                   {"Label30", "Singles bets"},
                                   {"Label37", "Singles return"},
                                   {"Label33", "Four folds bets"},
                                   {"Label42", "Six folds return"},
                                   {"Label36", "Bonus percentage"},
                                   {"Label43", "Bonus"},
                                   {"Label45", "Total"},
                                   {"Label47", "Tax on winnings"},
                                   {"Label49", "Payout"},
                                   {"Label52", "Number of bets"},
                                   {"Label55", "Stake"},
                                   {"Label59", "Tax on stake"},
                                   {"Label61", "Total stake"},
                                   {"Panel1", "Data logged"},
                                   {"Panel2", "Log file"},
                                   {"Panel3", "Bets logged"},
                                   {"Command2", "Add to Log"},
                               });
}

TEST_F(AccessibleNames, NoControlOfTheMainWindowIsNameless) {
    // Before any bet: the result fields are empty, so only a name of their
    // own speaks for them. Hidden rows and buttons count too.
    FrmMainWindow& w = mainWindow();
    // Matches the program's own control names, such as Text2, Label45 or Combo1_1 with its
    // one-digit suffix; children with other names are not checked.
    const QRegularExpression control(QStringLiteral("^(Text|Combo|Option|Check|Command|Label|Panel)\\d+(_\\d)?$"));
    int checked = 0;
    for (auto* widget : w.findChildren<QWidget*>()) {
        if (!control.match(widget->objectName()).hasMatch()) continue;
        ++checked;
        // A name made only of blanks counts as nameless, hence the trim before the check.
        EXPECT_FALSE(spoken(widget).trimmed().isEmpty()) << widget->objectName().toStdString();
    }
    // Without this, a pattern that matched no widget would let the loop pass having checked
    // nothing.
    EXPECT_GT(checked, 0);
}

TEST_F(AccessibleNames, ANamedControlGivesItsShownTextAsItsValue) {
    FrmMainWindow& w = mainWindow();
    // Each of these must already show text before any bet, as the assertion below requires; Combo8
    // and Combo1_0 are combo boxes, whose shown text is their current item.
    for (const char* name : {"Label55", "Label61", "Panel2", "Panel3", "Combo8", "Combo1_0"}) {
        QWidget* control = find(&w, name);
        auto* box = qobject_cast<QComboBox*>(control);
        // qobject_cast gives null for a control that is no combo box, so every other control here
        // is read as a label.
        QString shown = box ? box->currentText() : find<QLabel>(&w, name)->text();
        ASSERT_FALSE(shown.isEmpty()) << name;
        EXPECT_EQ(spoken(control, QAccessible::Value), shown) << name;
    }
}

TEST_F(AccessibleNames, ViewerAndSetUpWindow) {
    FrmMainWindow& w = mainWindow();
    w.project().OpeningBalance = 40.0;
    FrmLog viewer(
        w.model(), [&w] { w.refresh(); }, &w);
    expectNames(&viewer, {
                             {"Grid1", "Logged bets"},
                             {"Label3", "Opening balance"},
                             {"Label4", "Closing balance"},
                             {"Command1", "Delete Line"},
                             {"Command2", "Edit Line"},
                             {"Command3", "Print Log"},
                             {"Command4", "Close"},
                             {"Command6", "Statistics"},
                             {"Command7", "Export"},
                         });
    // The opening balance of 40.0 set on the project above is spoken as its shown text "40", with
    // no forced decimals.
    EXPECT_EQ(spoken(find(&viewer, "Label3"), QAccessible::Value), "40");

    // Built with an empty path and no records, so the first figure counts zero bets and its value
    // is "0".
    FrmStats stats(platform, "", {}, DateOrder::DayFirst, &w);
    expectNames(&stats, {
                            {"TextFrom", "From date"},
                            {"TextTo", "To date"},
                            {"Figure1", "Bets"},
                            {"Figure8", "Biggest win"},
                            {"GridTypes", "Figures by bet type"},
                            {"GridMonths", "Figures by month"},
                            {"ChartBalance", "Balance after each bet"},
                            {"Command1", "Apply"},
                            {"Command2", "Save Chart"},
                            {"Command3", "Print"},
                        });
    EXPECT_EQ(spoken(find(&stats, "Figure1"), QAccessible::Value), "0");

    FrmLogOptions options(
        w.model(), [&w] { w.refresh(); }, &w);
    expectNames(&options, {{"Text1", "Current log"}, {"Text2", "Opening balance"}});
}

}  // namespace
}  // namespace pennant::testing
