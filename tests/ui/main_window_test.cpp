// The main window through its real widgets: bet entry, the odds boxes, the
// tax check box, the tax rate, the status bar, start-up and the edit state.
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "ui_fixture.h"

namespace pennant::testing {
namespace {

// Fixture helpers that reach the window's widgets by object name through the base fixture's find,
// text, shown, combo and option, so each test reads the screen as a user would and only
// occasionally the model.
class MainWindow : public MainWindowTest {
protected:
    // Panels 1 to 3 of StatusBar1 hold the logged flag, the log name and the bet count, as the
    // start-up tests read them.
    QString panel(int i) {
        return find<QLabel>(find<QStatusBar>(&w(), "StatusBar1"), QStringLiteral("Panel%1").arg(i))->text();
    }

    // A Single on row 1 at EVENS, won: 2.00 returned.
    void wonSingle() {
        // Option1 is row 1's first button, the win; at the default 1.00 stake and EVENS the return
        // is 1.00 × 2 = 2.00 in Label37, which later tests take as their starting point.
        pick(combo("Combo7"), "Single");
        option(1)->click();
        ASSERT_EQ(text("Label37"), "2.00");
    }
    // A row counts as shown by its name box; its odds combo Combo1_(row-1) and its three buttons
    // must agree. For row 2 that is Text2, Combo1_1 and Option4 to Option6.
    bool rowShown(int row) {
        bool name = shown(QStringLiteral("Text%1").arg(row));
        EXPECT_EQ(shown(QStringLiteral("Combo1_%1").arg(row - 1)), name);
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(shown(QStringLiteral("Option%1").arg((row - 1) * 3 + k)), name);
        return name;
    }
    // Read in binary so the \r\n line endings reach the comparisons unchanged.
    std::string settingsFile() {
        std::ifstream in(file("Pennant.ini"), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(MainWindow, TypingYankeeLetterByLetterResetsResultsEachTimeAndEndsOnFourRows) {
    pick(combo("Combo7"), "Single");
    const QString word = QStringLiteral("Yankee");
    combo("Combo7")->setFocus();
    // Selecting the whole text makes the first keystroke replace "Single" instead of adding to it.
    combo("Combo7")->lineEdit()->selectAll();
    for (int i = 0; i < word.size(); ++i) {
        // A fresh win before each key, so a checked Option2 afterwards proves that this keystroke,
        // and not an earlier one, reset the results.
        option(1)->click();  // a win the next keystroke must undo
        ASSERT_TRUE(option(1)->isChecked());
        QTest::keyClicks(combo("Combo7"), word.mid(i, 1));
        settle();
        EXPECT_TRUE(option(2)->isChecked()) << "after " << word.left(i + 1).toStdString();
        if (i + 1 < word.size()) {
            // Partial names such as "Yank" leave the Single in place: still one bet, still one
            // row.
            EXPECT_FALSE(rowShown(2)) << "rows change only on a whole name";
            EXPECT_EQ(text("Label52"), "1");
        }
    }
    EXPECT_EQ(combo("Combo7")->currentText(), "Yankee");
    for (int row = 1; row <= 4; ++row) EXPECT_TRUE(rowShown(row)) << row;
    EXPECT_FALSE(rowShown(5));
    EXPECT_FALSE(rowShown(6));
    EXPECT_EQ(text("Label17"), "");
    // Six, four and one in Label18 to Label20 add up to the 11 bets of Label52, and 11 × 1.00
    // stake gives 11.00.
    EXPECT_EQ(text("Label18"), "6");
    EXPECT_EQ(text("Label19"), "4");
    EXPECT_EQ(text("Label20"), "1");
    EXPECT_EQ(text("Label52"), "11");
    EXPECT_EQ(text("Label55"), "11.00");
}

TEST_F(MainWindow, YankeeAfterHeinzHidesRowsFiveAndSixAndLosesEveryRow) {
    // Heinz shows all six rows; a win on each row's first button brings up the six-fold in
    // Label35.
    pick(combo("Combo7"), "Heinz");
    for (int row = 1; row <= 6; ++row) ASSERT_TRUE(rowShown(row));
    for (int row = 0; row < 6; ++row) option(row * 3 + 1)->click();
    EXPECT_EQ(text("Label35"), "1");  // the six fold came up

    // The switch resets every row to Lose in the model, including rows 5 and 6 that are now
    // hidden, so no stale win can be priced later.
    pick(combo("Combo7"), "Yankee");
    EXPECT_FALSE(rowShown(5));
    EXPECT_FALSE(rowShown(6));
    for (int row = 0; row < 6; ++row) {
        EXPECT_TRUE(option(row * 3 + 2)->isChecked()) << "row " << row + 1;
        EXPECT_EQ(w().model().row[row].result, Result::Lose);
    }
    EXPECT_EQ(text("Label45"), "") << "nothing won";
}

TEST_F(MainWindow, PickingTheSameBetTypeAgainStillResetsTheResults) {
    pick(combo("Combo7"), "Trixie");
    option(1)->click();
    ASSERT_TRUE(option(1)->isChecked());
    // Picking the same item again must still fire the reset, not only a change of item.
    pick(combo("Combo7"), "Trixie");
    EXPECT_TRUE(option(2)->isChecked());
}

TEST_F(MainWindow, EachKeystrokeInTheStakeBoxRecalculates) {
    wonSingle();
    // At 2.5 the stake shows as 2.50 and the EVENS return doubles it to 5.00.
    typeInto(combo("Combo8"), "2.5");
    EXPECT_EQ(text("Label55"), "2.50");
    EXPECT_EQ(text("Label37"), "5.00");
    // A stake that cannot be read is replaced by 0 without any message.
    typeInto(combo("Combo8"), "x");
    EXPECT_EQ(combo("Combo8")->currentText(), "0") << "an unreadable stake becomes 0";
    EXPECT_EQ(text("Label55"), "0.00");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MainWindow, TypedOddsWaitForEnterOrLeavingTheBoxButAPickPricesAtOnce) {
    wonSingle();
    combo("Combo1_0")->setFocus();
    // 9/2 on 1.00 returns 1.00 + 4.50 = 5.50, but only once the odds are confirmed.
    typeInto(combo("Combo1_0"), "9/2");
    EXPECT_EQ(combo("Combo1_0")->currentText(), "9/2");
    EXPECT_EQ(text("Label37"), "2.00") << "typing alone prices nothing";
    // Leaving the box (Tab, or a click elsewhere) confirms the odds as Enter does.
    QTest::keyClick(combo("Combo1_0"), Qt::Key_Tab);
    settle();
    EXPECT_EQ(text("Label37"), "5.50");

    combo("Combo1_0")->setFocus();
    typeInto(combo("Combo1_0"), "4/1");
    // Enter confirms the same way: 4/1 returns 1.00 + 4.00 = 5.00.
    QTest::keyClick(combo("Combo1_0"), Qt::Key_Return);
    settle();
    EXPECT_EQ(text("Label37"), "5.00");

    // A pick from the list prices at once: 5/2 gives 1.00 + 2.50 = 3.50, and the list keeps its 46
    // entries.
    pick(combo("Combo1_0"), "5/2");
    EXPECT_EQ(text("Label37"), "3.50");
    EXPECT_EQ(combo("Combo1_0")->count(), 46) << "typed odds never join the list";
}

TEST_F(MainWindow, ABetTypeTypedInAnotherLetterCaseIsThatBetType) {
    combo("Combo7")->setFocus();
    combo("Combo7")->lineEdit()->selectAll();
    // Lower-case text still selects the Yankee item, with its 11 bets and four rows.
    QTest::keyClicks(combo("Combo7"), "yankee");
    settle();
    EXPECT_EQ(combo("Combo7")->currentText(), "Yankee");
    EXPECT_EQ(text("Label52"), "11");
    EXPECT_TRUE(rowShown(4));
    option(1)->click();
    // Wins on rows 1 and 2 make the double pay 2.00 × 2.00 × 1.00 = 4.00, proving the Yankee's
    // lines are in use.
    option(4)->click();
    EXPECT_EQ(text("Label38"), "4.00") << "the bet is priced as a Yankee";
}

TEST_F(MainWindow, UnreadableOddsInAWinRowShowTheInputErrorAndResetEveryOddsBox) {
    wonSingle();
    // The other five boxes are set to 7/2 first, so the reset to EVENS can be seen on all six.
    for (int i = 1; i < 6; ++i) pick(combo(QStringLiteral("Combo1_%1").arg(i)), "7/2");
    typeInto(combo("Combo1_0"), "abc");
    QTest::keyClick(combo("Combo1_0"), Qt::Key_Return);
    settle();

    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "INPUT ERROR");
    EXPECT_EQ(platform.messages[0].icon, Icon::Exclamation);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(combo(QStringLiteral("Combo1_%1").arg(i))->currentText(), "EVENS") << i;
    // Earlier results stay on screen; the bad entry does not reprice.
    EXPECT_EQ(text("Label37"), "2.00") << "the previous results stay";
    EXPECT_EQ(text("Label45"), "2.00");
}

TEST_F(MainWindow, TaxCheckBoxSwapsTaxOnWinningsAndTaxOnStake) {
    wonSingle();
    auto* check1 = find<QCheckBox>(&w(), "Check1");
    // Checked means tax on stake: Label61 shows 1.00 + 9 % = 1.09 and the winnings tax labels are
    // hidden.
    ASSERT_TRUE(check1->isChecked());
    EXPECT_TRUE(shown("Label59"));
    EXPECT_FALSE(shown("Label46"));
    EXPECT_FALSE(shown("Label47"));
    EXPECT_EQ(text("Label61"), "1.09");

    check1->click();
    settle();
    EXPECT_FALSE(shown("Label59"));
    EXPECT_TRUE(shown("Label46"));
    EXPECT_EQ(text("Label46"), "-TAX");
    EXPECT_TRUE(shown("Label47"));
    // Unchecked, 9 % of the 2.00 return is 0.18, leaving 1.82 in Label49, and the stake total
    // drops back to 1.00.
    EXPECT_EQ(text("Label47"), "0.18");
    EXPECT_EQ(text("Label49"), "1.82");
    EXPECT_EQ(text("Label61"), "1.00");

    check1->click();
    settle();
    EXPECT_TRUE(shown("Label59"));
    EXPECT_FALSE(shown("Label46"));
    EXPECT_FALSE(shown("Label47"));
    EXPECT_EQ(text("Label49"), "2.00");
}

TEST_F(MainWindow, TaxRateBelowHundredIsTakenAndHundredIsRefused) {
    wonSingle();
    // Each queued answer is taken by the next input prompt in order.
    platform.inputAnswers.push_back("99.9");
    trigger(&w(), "mnuTaxRate");
    ASSERT_EQ(platform.inputs.size(), 1u);
    EXPECT_EQ(platform.inputs[0].prompt, "Enter the current Tax rate: %");
    EXPECT_EQ(platform.inputs[0].defaultText, "9");
    EXPECT_EQ(text("Label57"), "99.9");
    // 99.9 % of a 1.00 stake shows as 1.00 at two decimals.
    EXPECT_EQ(text("Label59"), "1.00");
    EXPECT_TRUE(platform.messages.empty());
    // The rate is saved as the first line of Pennant.ini.
    EXPECT_EQ(settingsFile().substr(0, 6), "99.9\r\n");

    platform.inputAnswers.push_back("100");
    trigger(&w(), "mnuTaxRate");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Invalid number");
    // A refused rate does not keep the old one: it becomes 0, so tax is 0.00 and the total 1.00.
    EXPECT_EQ(text("Label57"), "0");
    EXPECT_EQ(text("Label59"), "0.00");
    EXPECT_EQ(text("Label61"), "1.00");

    platform.inputAnswers.push_back("-5");
    trigger(&w(), "mnuTaxRate");
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].text, "Invalid number");
    // A negative rate is refused the same way and the rate stays 0.
    EXPECT_EQ(text("Label57"), "0");

    // OK on an empty box: 9 %, charged at once and saved.
    platform.inputAnswers.push_back("");
    trigger(&w(), "mnuTaxRate");
    EXPECT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(text("Label57"), "9");
    EXPECT_EQ(text("Label59"), "0.09");
    // The saved default carries a space on each side of the 9.
    EXPECT_EQ(settingsFile().substr(0, 5), " 9 \r\n");
}

TEST_F(MainWindow, StatusBarToggledTwiceRestoresTheHeightAndSavesEachTime) {
    auto* bar = find<QStatusBar>(&w(), "StatusBar1");
    auto* item = find<QAction>(&w(), "menustatus");
    ASSERT_TRUE(item->isChecked());
    // The two height constants let the test check the resize without hard-coding pixels.
    EXPECT_EQ(w().height(), FrmMainWindow::kHeightWithStatusBar);
    EXPECT_TRUE(bar->isVisible());

    trigger(&w(), "menustatus");
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(w().height(), FrmMainWindow::kHeightWithoutStatusBar);
    // Each toggle rewrites the settings file with the bar's state as False or True.
    EXPECT_NE(settingsFile().find("False\r\n"), std::string::npos);

    trigger(&w(), "menustatus");
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(w().height(), FrmMainWindow::kHeightWithStatusBar);
    EXPECT_NE(settingsFile().find("True\r\n"), std::string::npos);
}

TEST_F(MainWindow, FirstRunWithoutSettingsShowsTheDefaults) {
    EXPECT_EQ(w().windowTitle(), "Pennant95");
    EXPECT_EQ(text("Label57"), "9");
    EXPECT_EQ(panel(1), "DATA LOGGED: NO");
    EXPECT_EQ(panel(2), "LOGNAME: DEFAULT.BSL");
    EXPECT_EQ(panel(3), "BETS LOGGED:  0");
    EXPECT_EQ(combo("Combo7")->currentText(), "Select Bet");
    EXPECT_EQ(combo("Combo8")->currentText(), "1.00");
    // Fourteen bet types: the prompt plus thirteen, ending with Lucky 63 and Patent.
    ASSERT_EQ(combo("Combo7")->count(), 14);
    EXPECT_EQ(combo("Combo7")->itemText(12), "Lucky 63");
    EXPECT_EQ(combo("Combo7")->itemText(13), "Patent") << "after the thirteen, whose order stays";
    EXPECT_EQ(combo("Combo8")->count(), 25);
    EXPECT_EQ(text("Label52"), "0");
    EXPECT_EQ(text("Label55"), "0.00");
    EXPECT_EQ(text("Label8"), "Win");
    // Option19 is the Win terms button, checked from the start.
    EXPECT_TRUE(option(19)->isChecked());
    EXPECT_TRUE(shown("Option22")) << "each way is offered";
    EXPECT_TRUE(shown("Option23"));
    EXPECT_FALSE(shown("Option24")) << "the Place column only under each-way terms";
    EXPECT_FALSE(shown("Label76"));
    EXPECT_FALSE(shown("Label70"));
    EXPECT_TRUE(rowShown(1));
    for (int row = 2; row <= 6; ++row) EXPECT_FALSE(rowShown(row));
    // Start-up only reads; Pennant.ini is written first by a change such as the tax rate or the
    // status bar.
    EXPECT_FALSE(std::filesystem::exists(file("Pennant.ini"))) << "nothing is written at start-up";
    EXPECT_EQ(w().height(), FrmMainWindow::kHeightWithStatusBar);
}

TEST_F(MainWindow, StartUpReadsTheSettingsAndCountsTheLog) {
    {
        // The block closes both streams so the bytes are on disk before the window reads them.
        std::ofstream ini(file("Pennant.ini"), std::ios::binary);
        ini << "17.5\r\nMY.BSL\r\n 250 \r\nFalse\r\n";
        std::ofstream log(file("MY.BSL"), std::ios::binary);
        // Twelve blank records of 223 bytes each; the count in panel 3 comes out as 12.
        log << std::string(223 * 12, ' ');
    }
    EXPECT_EQ(text("Label57"), "17.5");
    EXPECT_EQ(panel(2), "LOGNAME: MY.BSL");
    EXPECT_EQ(panel(3), "BETS LOGGED:  12");
    EXPECT_FALSE(find<QStatusBar>(&w(), "StatusBar1")->isVisible());
    EXPECT_FALSE(find<QAction>(&w(), "menustatus")->isChecked());
    EXPECT_EQ(w().height(), FrmMainWindow::kHeightWithoutStatusBar);
}

TEST_F(MainWindow, TermsRetitleTheFirstColumnAndPriceAtAFifth) {
    wonSingle();
    pick(combo("Combo1_0"), "5/1");
    // Place 1/5 at 5/1 pays a fifth of the odds, 1/1, so the return is 2.00; back on Win it is
    // 1.00 + 5.00 = 6.00.
    option(21)->click();
    settle();
    EXPECT_EQ(text("Label8"), "Place");
    EXPECT_EQ(text("Label37"), "2.00");
    option(19)->click();
    settle();
    EXPECT_EQ(text("Label8"), "Win");
    EXPECT_EQ(text("Label37"), "6.00");
}

TEST_F(MainWindow, EnterAndEscReachUpdateAndCancelOnlyWhileEditing) {
    pick(combo("Combo7"), "Yankee");
    pick(combo("Combo8"), "2.00");
    typeInto(find<QLineEdit>(&w(), "Text1"), "Arkle");
    // Outside the edit state Esc leaves the bet as it is.
    QTest::keyClick(&w(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(combo("Combo7")->currentText(), "Yankee") << "no CANCEL outside the edit state";
    EXPECT_FALSE(shown("Command3"));
    EXPECT_FALSE(shown("Command4"));

    // Setting the flag directly needs refresh() to swap the buttons and disable the menus.
    w().model().editState = true;  // as the log viewer's Edit leaves it
    w().refresh();
    EXPECT_TRUE(shown("Command3"));
    EXPECT_TRUE(shown("Command4"));
    EXPECT_FALSE(shown("Command1"));
    EXPECT_FALSE(shown("Command2"));
    for (const char* menu : {"mnuFile", "mnuOptions", "mnuH"})
        EXPECT_FALSE(find<QMenu>(&w(), menu)->menuAction()->isEnabled());
    // The item's own action still exists, but the disabled menu keeps it from asking for a rate.
    trigger(&w(), "mnuTaxRate");  // a disabled menu's item does nothing
    EXPECT_TRUE(platform.inputs.empty());

    QTest::keyClick(&w(), Qt::Key_Escape);
    settle();
    // Cancel resets the bet type and names but keeps the stake.
    EXPECT_EQ(combo("Combo7")->currentText(), "Single");
    EXPECT_EQ(find<QLineEdit>(&w(), "Text1")->text(), "");
    EXPECT_EQ(combo("Combo8")->currentText(), "2.00") << "the stake stays";
    EXPECT_FALSE(shown("Command3"));
    EXPECT_TRUE(shown("Command1"));
    EXPECT_TRUE(shown("Command2"));
    for (const char* menu : {"mnuFile", "mnuOptions", "mnuH"})
        EXPECT_TRUE(find<QMenu>(&w(), menu)->menuAction()->isEnabled());
    EXPECT_TRUE(find<QAction>(&w(), "mnuTaxRate")->isEnabled());
}

// The controls Tab visits from `start`, in order, once round.
std::string tabChain(QWidget* start) {
    // Keys reach only the active window, so it is activated before any Tab is sent.
    QWidget* window = start->window();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    start->setFocus(Qt::TabFocusReason);
    QStringList names;
    // The cap of 60 stops a chain that never returns to start; the walk also ends when focus
    // leaves the window.
    for (QWidget* at = start; at && names.size() < 60;) {
        names << at->objectName();
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at == start || !window->isAncestorOf(at)) break;
    }
    return names.join(QLatin1Char(' ')).toStdString();
}

TEST_F(MainWindow, TabRunsDownTheWindowAndEntersEachResultAtTheChosenButton) {
    pick(combo("Combo7"), "Trixie");
    // Option9 is row 3's third button. Each button group appears in the chain only at its checked
    // button, as Option2, Option5, Option9 and Option21 show.
    option(9)->click();   // row 3 a non-runner; rows 1 and 2 stay Lose
    option(21)->click();  // Place 1/5
    EXPECT_EQ(tabChain(combo("Combo7")),
              "Combo7 Text1 Combo1_0 Option2 Combo3_0 Combo4_0 Text2 Combo1_1 Option5 Combo3_1 Combo4_1 Text3 Combo1_2 "
              "Option9 Combo3_2 Combo4_2 Option21 Combo8 Check1 "
              "Command2 Command1");

    // From the chosen button the arrow keys move the choice, and price it.
    option(2)->setFocus(Qt::TabFocusReason);
    // An arrow key moves both the check and the focus, and the new choice is priced straight away.
    QTest::keyClick(option(2), Qt::Key_Left);
    settle();
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), option(1));
    EXPECT_EQ(w().model().row[0].result, Result::Win);
    EXPECT_FALSE(text("Label45").isEmpty());
}

TEST_F(MainWindow, TypingABetTypeAtStartReplacesThePrompt) {
    QWidget* bets = combo("Combo7");
    // At start the focus is already in the bet type box, so typing goes there without a click.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_EQ(focused, bets);
    QTest::keyClicks(bets, "Yankee");
    settle();
    EXPECT_EQ(combo("Combo7")->currentText(), "Yankee");
    EXPECT_EQ(text("Label52"), "11");
}

TEST_F(MainWindow, ClickingACaptionClicksItsButton) {
    wonSingle();
    QTest::mouseClick(find<QLabel>(&w(), "Label69"), Qt::LeftButton);  // "Place 1/5"
    settle();
    EXPECT_TRUE(option(21)->isChecked());
    EXPECT_EQ(text("Label8"), "Place");
    // At EVENS the Place terms pay 1/5: 1.00 + 0.20 = 1.20.
    EXPECT_EQ(text("Label37"), "1.20");

    // The tax caption toggles the check box, switching to tax on winnings.
    QTest::mouseClick(find<QLabel>(&w(), "Label56"), Qt::LeftButton);  // "Tax Paid @"
    settle();
    EXPECT_FALSE(find<QCheckBox>(&w(), "Check1")->isChecked());
    EXPECT_TRUE(shown("Label46"));
}

TEST_F(MainWindow, TextBoxesRefuseCharactersTheFilesCannotHold) {
    auto* name = find<QLineEdit>(&w(), "Text1");
    typeInto(name, QStringLiteral("Caf\u00e9 \u20ac"));  // both exist in Windows-1252
    EXPECT_EQ(name->text(), QStringLiteral("Caf\u00e9 \u20ac"));
    EXPECT_EQ(w().model().row[0].name, "Caf\u00e9 \u20ac");
    // The letter without a Windows-1252 byte is dropped while the others may stay, hence
    // contains() rather than a full comparison.
    typeInto(name, QStringLiteral("\u0141\u00f3d\u017a"));  // Ł has no byte there
    EXPECT_FALSE(name->text().contains(QChar(0x0141)));
    QString chinese = QStringLiteral("\u4e00");
    int pos = 0;
    // The odds boxes carry a validator too; a CJK character is rejected outright.
    EXPECT_EQ(combo("Combo1_0")->validator()->validate(chinese, pos), QValidator::Invalid);
}

TEST_F(MainWindow, SlipSavedAndOpenedAgainThroughTheFileMenu) {
    pick(combo("Combo7"), "Double");
    typeInto(find<QLineEdit>(&w(), "Text2"), "Red Rum");
    // 9/2 on row 2: the double pays 2.00 × 5.50 = 11.00 once reopened.
    pick(combo("Combo1_1"), "9/2");
    option(1)->click();
    option(4)->click();
    const std::string slip = file("double.slp").string();
    // Each file dialog takes the next queued answer: this one for Save As, the same path again for
    // Open.
    platform.fileAnswers.push_back(slip);
    trigger(&w(), "mnuSaveas");
    ASSERT_TRUE(std::filesystem::exists(slip));

    // New clears names, resets the odds to EVENS and the results to Lose before the reopen
    // restores them.
    trigger(&w(), "mnuNew");
    EXPECT_EQ(find<QLineEdit>(&w(), "Text2")->text(), "");
    EXPECT_EQ(combo("Combo1_1")->currentText(), "EVENS");
    EXPECT_TRUE(option(5)->isChecked());

    platform.fileAnswers.push_back(slip);
    trigger(&w(), "mnuOpen");
    EXPECT_EQ(find<QLineEdit>(&w(), "Text2")->text(), "Red Rum");
    EXPECT_EQ(combo("Combo1_1")->currentText(), "9/2");
    EXPECT_TRUE(option(4)->isChecked());
    EXPECT_EQ(text("Label38"), "11.00");
    ASSERT_EQ(platform.fileDialogs.size(), 2u);
    EXPECT_EQ(platform.fileDialogs[0].kind, FileDialogKind::SaveAs);
    EXPECT_EQ(platform.fileDialogs[1].kind, FileDialogKind::Open);
}

TEST_F(MainWindow, PrintFromTheMenuAndWithCtrlP) {
    wonSingle();
    trigger(&w(), "mnuPrint");
    // platform.printed counts print requests, so the second key must bring it to 2.
    EXPECT_EQ(platform.printed, 1);
    QTest::keyClick(&w(), Qt::Key_P, Qt::ControlModifier);
    settle();
    EXPECT_EQ(platform.printed, 2);
}

// What the File and Options keys do, each seen by what it leaves behind.
struct MenuKey {
    // Used only as the trace label naming the key under test.
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// New comes late, as it clears the bet the others act on, and Exit last.
const MenuKey kMenuKeys[] = {
    {"Ctrl+O open", Qt::Key_O, Qt::ControlModifier}, {"Ctrl+S save as", Qt::Key_S, Qt::ControlModifier},
    {"Ctrl+L add to log", Qt::Key_L, Qt::ControlModifier}, {"Ctrl+P print", Qt::Key_P, Qt::ControlModifier},
    {"F1 help", Qt::Key_F1, Qt::NoModifier},         {"Ctrl+N new", Qt::Key_N, Qt::ControlModifier},
    {"Ctrl+Q exit", Qt::Key_Q, Qt::ControlModifier},
};

TEST_F(MainWindow, MenuKeysRunTheirCommands) {
    wonSingle();
    typeInto(find<QLineEdit>(&w(), "Text1"), "Arkle");
    // A nullopt answer stands for a cancelled dialog, so Ctrl+O and Ctrl+S leave the bet untouched
    // for the keys after them.
    platform.fileAnswers = {std::nullopt, std::nullopt};  // both file dialogs cancelled
    // What each key of kMenuKeys leaves behind, in the same order.
    const std::function<void()> fired[] = {
        [&] {
            // The dialog checks accumulate: one dialog after Ctrl+O, two after Ctrl+S.
            ASSERT_EQ(platform.fileDialogs.size(), 1u);
            EXPECT_EQ(platform.fileDialogs.back().kind, FileDialogKind::Open);
        },
        [&] {
            ASSERT_EQ(platform.fileDialogs.size(), 2u);
            EXPECT_EQ(platform.fileDialogs.back().kind, FileDialogKind::SaveAs);
        },
        [&] { EXPECT_EQ(panel(1), "DATA LOGGED: YES"); },
        [&] { EXPECT_EQ(platform.printed, 1); },
        [&] { EXPECT_EQ(platform.helpShown, 1); },
        [&] { EXPECT_EQ(find<QLineEdit>(&w(), "Text1")->text(), ""); },
        [&] {
            EXPECT_EQ(platform.helpClosed, 1);
            EXPECT_FALSE(w().isVisible());
        },
    };
    // Keeps the checks in step with the key table if either is changed.
    ASSERT_EQ(std::size(fired), std::size(kMenuKeys));
    for (std::size_t i = 0; i < std::size(kMenuKeys); ++i) {
        SCOPED_TRACE(kMenuKeys[i].name);
        QTest::keyClick(&w(), kMenuKeys[i].key, kMenuKeys[i].modifiers);
        settle();
        fired[i]();
    }
}

TEST_F(MainWindow, NoMenuKeyLeavesABetBeingEdited) {
    wonSingle();
    typeInto(find<QLineEdit>(&w(), "Text1"), "Arkle");
    // With the edit flag set, every menu key must do nothing, checked after each key in turn.
    w().model().editState = true;  // as the log viewer's Edit leaves it
    w().refresh();
    for (const MenuKey& k : kMenuKeys) {
        QTest::keyClick(&w(), k.key, k.modifiers);
        settle();
        EXPECT_TRUE(platform.fileDialogs.empty()) << k.name;
        EXPECT_EQ(panel(1), "DATA LOGGED: NO") << k.name;
        EXPECT_EQ(platform.printed, 0) << k.name;
        EXPECT_EQ(platform.helpShown, 0) << k.name;
        EXPECT_EQ(platform.helpClosed, 0) << k.name;
        EXPECT_EQ(find<QLineEdit>(&w(), "Text1")->text(), "Arkle") << k.name;
        EXPECT_TRUE(w().isVisible()) << k.name;
        // Even Ctrl+Q must not leave the edit state or close the window.
        EXPECT_TRUE(w().model().editState) << k.name;
    }
}

TEST_F(MainWindow, ExitShutsDownAndClosesHelp) {
    // Exit closes help before the window goes.
    trigger(&w(), "mnuExit");
    EXPECT_EQ(platform.helpClosed, 1);
    EXPECT_FALSE(w().isVisible());
}

TEST_F(MainWindow, HelpAndAboutFromTheMenu) {
    trigger(&w(), "mnuContents");
    EXPECT_EQ(platform.helpShown, 1);
    EXPECT_TRUE(platform.messages.empty());

    // With help missing, the message names the Pennant.hlp file.
    platform.helpAvailable = false;
    trigger(&w(), "mnuContents");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_NE(platform.messages[0].text.find("Pennant.hlp"), std::string::npos);

    // Registered before the trigger, because the About dialog opens inside it and must be closed
    // by ComAbout for the trigger to return.
    expectModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), "frmAbout");
        EXPECT_EQ(find<QLabel>(dialog, "Label1")->text(), "Pennant 95 (vers2.00)");
        click(dialog, "ComAbout");
    });
    trigger(&w(), "mnuAbout");
}

}  // namespace
}  // namespace pennant::testing
