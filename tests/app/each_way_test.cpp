// Each-way terms, Placed rows, Rule 4 deductions, dead heats and exact odds
// on the main window's model, and how such a bet is logged, edited back,
// kept as a slip and printed. A bet that uses none of them is held by the
// other tests byte for byte.
#include <gtest/gtest.h>

#include "app/log_add.h"
#include "app/log_edit.h"
#include "app/log_window_fixture.h"
#include "app/main_commands.h"
#include "app/print_commands.h"
#include "app/slip_commands.h"
#include "base/text.h"
#include "base/value_file.h"
#include "log/log_file.h"
#include "log/log_grid.h"
#include "log/log_test_support.h"

namespace pennant {
namespace {

using namespace testing;

// LogWindowTest with the project's tax rate set to 0 after the base setup, so the worked totals
// are pure odds arithmetic; its bet helper enters a whole bet the way the window's controls would.
class EachWayWindow : public LogWindowTest {
protected:
    void SetUp() override {
        LogWindowTest::SetUp();
        project.TaxRate = 0.0;  // the worked cases are free of tax
    }
    // One row: result (W, P, L, N), odds, and optional Rule 4 and dead heat.
    struct Leg {
        // W, P or N; any other letter is taken as Lose by bet.
        char result;
        std::string odds;
        // Rule 4 deduction in pence and dead heat as a fraction, both as typed; empty leaves the
        // row without one.
        std::string deduction = "";
        std::string deadHeat = "";
    };
    // Sets type, stake and terms first. Then, for each leg in row order, it sets the odds,
    // deduction and dead heat, and last the result option. Each setter must accept its text, so a
    // bad leg stops the test here instead of being priced without it.
    void bet(const std::string& type, const std::string& stake, int termsOption, const std::vector<Leg>& legs) {
        m.setCombo7(type);
        m.setCombo8(stake);
        m.clickOption(termsOption);
        for (std::size_t i = 0; i < legs.size(); ++i) {
            int r = static_cast<int>(i);
            m.typeOdds(r, legs[i].odds);
            ASSERT_TRUE(m.setDeduction(r, legs[i].deduction));
            ASSERT_TRUE(m.setDeadHeat(r, legs[i].deadHeat));
            Result result = legs[i].result == 'W'   ? Result::Win
                            : legs[i].result == 'P' ? Result::Placed
                            : legs[i].result == 'N' ? Result::NR
                                                    : Result::Lose;
            m.clickOption(FrmMain::optionFor(r, result));
        }
    }
};

TEST_F(EachWayWindow, WorkedCases) {
    struct Case {
        const char* name;
        const char* type;
        const char* stake;
        int terms;  // 22: each way at 1/4, 23: at 1/5, 19: to win
        std::vector<Leg> legs;
        const char* total;
        const char* winPart;  // Label70, "" when hidden or empty
        const char* placePart;
    };
    // At 1/4 a placed 12/1 pays 10 × (12/4 + 1) = 40, and winning adds 10 × 13 = 130. The 1/5
    // double pays 11 × 11 = 121 to win and 3 × 3 = 9 to place, and one placed leg voids the whole
    // win part. Rule 4 at 35p on 7/4 gives 10 × (1 + 1.75 × 0.65) = 21.375 and 10 × (1 + 0.35 ×
    // 0.65) = 12.275, shown as 21.38 and 12.28, with a total of 33.65 from the unrounded parts. A
    // 1/2 dead heat halves the return: 10 × 11 / 2 = 55.
    const Case cases[] = {
        {"10 e/w at 12/1, placed", "Single", "10.00", 22, {{'P', "12/1"}}, "40.00", "0.00", "40.00"},
        {"10 e/w at 12/1, won", "Single", "10.00", 22, {{'W', "12/1"}}, "170.00", "130.00", "40.00"},
        {"5 e/w double 4/1 4/1, both won",
         "Double",
         "5.00",
         22,
         {{'W', "4/1"}, {'W', "4/1"}},
         "145.00",
         "125.00",
         "20.00"},
        {"1 e/w double 10/1 10/1, both won, 1/5",
         "Double",
         "1.00",
         23,
         {{'W', "10/1"}, {'W', "10/1"}},
         "130.00",
         "121.00",
         "9.00"},
        {"one won and one placed", "Double", "1.00", 23, {{'W', "10/1"}, {'P', "10/1"}}, "9.00", "0.00", "9.00"},
        {"both placed", "Double", "1.00", 23, {{'P', "10/1"}, {'P', "10/1"}}, "9.00", "0.00", "9.00"},
        {"15 e/w at 9/2, placed, 1/5", "Single", "15.00", 23, {{'P', "9/2"}}, "28.50", "0.00", "28.50"},
        {"10 e/w at 7/4, won, 1/5, Rule 4 35p", "Single", "10.00", 23, {{'W', "7/4", "35"}}, "33.65", "21.38", "12.28"},
        {"10 at 5/1, won, Rule 4 20p", "Single", "10.00", 19, {{'W', "5/1", "20"}}, "50.00", "", ""},
        {"10 at 10/1, won, dead heat 1/2", "Single", "10.00", 19, {{'W', "10/1", "", "1/2"}}, "55.00", "", ""},
        {"20 e/w at 16/1, dead heat for the last place",
         "Single",
         "20.00",
         22,
         {{'P', "16/1", "", "1/2"}},
         "50.00",
         "0.00",
         "50.00"},
        {"a lost each-way bet shows no parts", "Single", "1.00", 22, {{'L', "2/1"}}, "", "", ""},
    };
    // Each case starts from New so no terms, extra or result carries over; labels 45 and 49 agree
    // because the tax rate is 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m.mnuNew_Click();
        bet(c.type, c.stake, c.terms, c.legs);
        EXPECT_EQ(m.Label[45], c.total);
        EXPECT_EQ(m.Label[49], c.total);
        EXPECT_EQ(m.Label[70], c.winPart);
        EXPECT_EQ(m.Label[71], c.placePart);
        EXPECT_TRUE(platform.messages.empty());
    }
}

// Each way doubles the bet count and stake (2 bets and 20.00 for a 10.00 single). Label 30 counts
// both parts of a won single as winners, while label 17 keeps the type's own one.
TEST_F(EachWayWindow, EachWayDoublesTheBetsAndShowsBothPartsInEachRow) {
    bet("Single", "10.00", 22, {{'W', "12/1"}});
    EXPECT_EQ(m.Label[52], "2");
    EXPECT_EQ(m.Label[55], "20.00");
    EXPECT_EQ(m.Label[8], "Win");
    EXPECT_EQ(m.Label[30], "2") << "a won each-way single is two winning singles";
    EXPECT_EQ(m.Label[17], "1") << "the composition stays the type's own";

    // Back to win terms: Placed rows lose, the stake halves, the parts go.
    m.clickOption(FrmMain::optionFor(0, Result::Placed));
    m.clickOption(19);
    EXPECT_EQ(m.row[0].result, Result::Lose);
    EXPECT_EQ(m.Label[52], "1");
    EXPECT_EQ(m.Label[55], "10.00");
    EXPECT_EQ(m.Label[70], "");
    EXPECT_EQ(m.Label[45], "");
}

TEST_F(EachWayWindow, TheLuckyBonusIsTheWinPartsAndADeadHeatToNothingKeepsIt) {
    // Four winners at evens, each way: the win part pays its 10% bonus of
    // 8.00; the place part (at 1/4) none.
    bet("Lucky 15", "1.00", 22, {{'W', "EVENS"}, {'W', "EVENS"}, {'W', "EVENS"}, {'W', "EVENS"}});
    EXPECT_EQ(m.Label[36], "10%");
    // 8.00 is 10% of the win part's 80.00: singles 8, doubles 24, trebles 32 and the fourfold 16.
    EXPECT_EQ(m.Label[43], "8.00");
    // A dead heat at 1/2 on evens leaves a factor of 0: the bonus stays.
    ASSERT_TRUE(m.setDeadHeat(3, "1/2"));
    EXPECT_EQ(m.Label[36], "10%");
    // A non-runner forfeits it.
    m.clickOption(FrmMain::optionFor(3, Result::NR));
    EXPECT_EQ(m.Label[36], "");
}

// A refused Rule 4 or dead heat returns false with one titled box and keeps the row's previous
// value. The total therefore stays 10 × (1 + 5 × 0.8) = 50.00.
TEST_F(EachWayWindow, ABadDeductionOrDeadHeatIsExplainedAndTheRowKeepsItsOwn) {
    bet("Single", "10.00", 19, {{'W', "5/1", "20"}});
    for (const char* text : {"7", "95", "0", "abc", "20p"}) {
        platform.messages.clear();
        EXPECT_FALSE(m.setDeduction(0, text)) << text;
        ASSERT_EQ(platform.messages.size(), 1u) << text;
        EXPECT_EQ(platform.messages[0].title, "Rule 4");
        EXPECT_EQ(m.row[0].deduction, 20);
    }
    for (const char* text : {"2/1", "1/1", "0/2", "1/10", "1-2"}) {
        platform.messages.clear();
        EXPECT_FALSE(m.setDeadHeat(0, text)) << text;
        ASSERT_EQ(platform.messages.size(), 1u) << text;
        EXPECT_EQ(platform.messages[0].title, "Dead Heat");
    }
    EXPECT_EQ(m.Label[45], "50.00");
}

// New resets the per-row extras along with the results.
TEST_F(EachWayWindow, NewClearsEveryDeductionAndDeadHeat) {
    bet("Single", "10.00", 22, {{'W', "5/1", "20", "1/2"}});
    m.mnuNew_Click();
    EXPECT_EQ(m.row[0].deduction, 0);
    EXPECT_FALSE(m.row[0].deadHeat);
}

// With the factor rounded to two places, 100/30 pays 10 × (1 + 3.33) = 43.30, and exact odds give
// 10 × (1 + 100/30) = 43.33. Turning the option on rewrites the settings file with a fifth True
// line; turning it off writes the four lines back.
TEST_F(EachWayWindow, ExactOddsSkipTheRoundingAndAreSavedAsAFifthLine) {
    m.setCombo7("Single");
    m.setCombo8("10.00");
    m.typeOdds(0, "100/30");
    m.clickOption(1);
    EXPECT_EQ(m.Label[45], "43.30");
    mnuExact_Click(m);
    EXPECT_EQ(m.Label[45], "43.33");
    EXPECT_EQ(fileBytes(dir / "Pennant.ini"), " 0 \r\nDEFAULT.BSL\r\n 0 \r\nTrue\r\nTrue\r\n");
    mnuExact_Click(m);
    EXPECT_EQ(m.Label[45], "43.30");
    EXPECT_EQ(fileBytes(dir / "Pennant.ini"), " 0 \r\nDEFAULT.BSL\r\n 0 \r\nTrue\r\n") << "off keeps four lines";
}

// The each-way double logs a total stake of 2 × 10 = 20.00, terms text E/W 1/4 and per-row result
// codes carrying the deduction and dead heat, which the log grid spells out in words. After
// editing back, the model has its terms, deduction and Placed row again, and saving rewrites
// record 1 as it was.
TEST_F(EachWayWindow, LoggedWithItsCodesAndWrittenBackUnchangedAfterEdit) {
    bet("Double", "10.00", 22, {{'W', "7/4", "25", "1/2"}, {'P', "5/1"}});
    mnuAdd_Click(m);
    LogRecord r = readRecord(log(), 1);
    EXPECT_EQ(trimBlanks(r.BetTerms), "E/W 1/4");
    EXPECT_EQ(trimBlanks(r.SelResult[0]), "WR25D12");
    EXPECT_EQ(trimBlanks(r.SelResult[1]), "PLACED");
    EXPECT_EQ(trimBlanks(r.Payout), m.Label[49]);
    EXPECT_EQ(trimBlanks(r.TotalStake), "20.00");
    LogGrid grid = buildLogGrid({r}, Dyn(0.0));
    EXPECT_NE(grid.rows[0].cells[5].find("WON R4 25p DH 1/2 @7/4"), std::string::npos) << grid.rows[0].cells[5];

    m.Command4_Click();  // another bet on the window first
    LogViewerState viewer;
    viewer.fill(project);
    ASSERT_EQ(pickAction(viewer, m, 1, "edit"), PickOutcome::Edited);
    EXPECT_EQ(m.terms, Terms::EachWay4);
    EXPECT_EQ(m.row[0].deduction, 25);
    EXPECT_EQ(m.row[1].result, Result::Placed);
    Command3_Click(m);
    LogRecord after = readRecord(log(), 1);
    expectSameBetWrittenBack(after, r);
}

// A bet with each-way terms, a dead heat or a deduction writes the 55-value slip form, which
// parses back and reopens with the same terms, extras and payout. Once terms return to win and the
// extras are cleared, the slip has 35 values.
TEST_F(EachWayWindow, SlipsTakeTheLongFormOnlyWhenTheBetNeedsIt) {
    bet("Double", "2.00", 23, {{'W', "7/4", "", "1/3"}, {'P', "5/1", "15"}});
    SlipRecord slip = slipOf(m);
    std::string bytes = formatSlip(slip);
    ParsedSlip back = parseSlip(bytes);
    ASSERT_TRUE(back.slip) << back.problem;
    EXPECT_EQ(readFields(cp1252ToUtf8(bytes)).size(), 55u);
    std::string payout = m.Label[49];

    m.Command4_Click();
    applySlip(m, *back.slip);
    EXPECT_EQ(m.terms, Terms::EachWay5);
    EXPECT_EQ(m.row[1].result, Result::Placed);
    EXPECT_EQ(m.row[1].deduction, 15);
    EXPECT_EQ(m.row[0].deadHeat, (DeadHeat{1, 3}));
    EXPECT_EQ(m.Label[49], payout);

    // A plain bet keeps the 35 values, and opening it empties the extras.
    m.clickOption(19);
    m.setDeduction(1, "");
    m.setDeadHeat(0, "");
    EXPECT_EQ(readFields(cp1252ToUtf8(formatSlip(slipOf(m)))).size(), 35u);
    // Applying a plain 35-value slip over a row holding Placed, a deduction and a dead heat leaves
    // it Lose with no deduction and no dead heat.
    bet("Single", "1.00", 22, {{'P', "2/1", "10", "1/2"}});
    SlipRecord plain;
    plain.terms[0] = true;
    plain.betType = "Single";
    plain.stake = Dyn("1.00");
    for (int r = 0; r < kRows; ++r) plain.options[FrmMain::optionFor(r, Result::Lose) - 1] = true;
    applySlip(m, plain);
    EXPECT_EQ(m.row[0].result, Result::Lose);
    EXPECT_EQ(m.row[0].deduction, 0);
    EXPECT_FALSE(m.row[0].deadHeat);
}

// The fake platform's onPrint hook renders the printed document to text lines. Those lines must
// name the 1/5 terms, the row's 35p deduction, and parts of 21.38 and 12.28 with winnings of
// 33.65.
TEST_F(EachWayWindow, ThePrintedCalculationNamesTheTermsPartsAndDeductions) {
    bet("Single", "10.00", 23, {{'W', "7/4", "35"}});
    std::vector<std::string> page;
    platform.onPrint = [&](const PrintDocument& d) { return page = renderText(d), true; };
    mnuPrint_Click(m);
    std::string all;
    for (const std::string& line : page) all += line + "\n";
    EXPECT_NE(all.find("Bet Type: Single EACH WAY @ 1/5 Odds\n"), std::string::npos) << all;
    EXPECT_NE(all.find("Selection1 WON @ 7/4 R4 35p\n"), std::string::npos) << all;
    EXPECT_NE(all.find("Win part: 21.38\nPlace part: 12.28\nWinnings: 33.65\n"), std::string::npos) << all;
}

}  // namespace
}  // namespace pennant

namespace pennant {
namespace {

using namespace testing;
using DecimalWindow = LogWindowTest;

// Decimal odds rewrite rows whose odds are on the list: 100/30 shows as 4.33 and EVENS as 2.00,
// while 7/3 is kept as typed. Re-pricing gives the same payout, since only the display changes.
// The settings file gains a sixth True line behind a False fifth line for exact odds; with both
// off it has four lines.
TEST_F(DecimalWindow, TheOptionRewritesListedOddsKeepsPricesAndIsSavedAsASixthLine) {
    m.setCombo7("Double");
    m.typeOdds(0, "100/30");
    m.typeOdds(1, "7/3");  // not on the list: left as typed
    m.clickOption(1);
    m.clickOption(4);
    std::string payout = m.Label[49];
    mnuDecimal_Click(m);
    EXPECT_EQ(m.row[0].odds, "4.33");
    EXPECT_EQ(m.row[1].odds, "7/3");
    EXPECT_EQ(m.row[2].odds, "2.00");
    EXPECT_EQ(fileBytes(dir / "Pennant.ini"), " 9 \r\nDEFAULT.BSL\r\n 0 \r\nTrue\r\nFalse\r\nTrue\r\n");
    ASSERT_TRUE(m.priceAfresh());
    EXPECT_EQ(m.Label[49], payout) << "switching the display never changes a price";
    m.mnuNew_Click();
    EXPECT_EQ(m.row[0].odds, "2.00");
    mnuDecimal_Click(m);
    EXPECT_EQ(m.row[0].odds, "EVENS");
    EXPECT_EQ(fileBytes(dir / "Pennant.ini"), " 9 \r\nDEFAULT.BSL\r\n 0 \r\nTrue\r\n") << "both off: four lines";
}

// A sixth True line turns decimal odds on at load and the fifth False leaves exact odds off, so
// every row's default EVENS shows as 2.00.
TEST_F(DecimalWindow, StartUpWithDecimalOddsOnShowsEvensAsTwo) {
    writeFile(dir / "Pennant.ini", " 9 \r\nDEFAULT.BSL\r\n 0 \r\nTrue\r\nFalse\r\nTrue\r\n");
    Form_Load(m);
    EXPECT_TRUE(project.DecimalOdds);
    EXPECT_FALSE(project.ExactOdds);
    for (const SelectionRow& r : m.row) EXPECT_EQ(r.odds, "2.00");
}

TEST_F(DecimalWindow, OpeningASlipWithDecimalOddsAsksToTurnThemOn) {
    SlipRecord slip;
    slip.terms[0] = true;
    slip.betType = "Single";
    slip.stake = Dyn("1.00");
    for (int r = 0; r < kRows; ++r) slip.odds[r] = "EVENS";
    slip.odds[0] = "3.5";
    slip.options[FrmMain::optionFor(0, Result::Win) - 1] = true;
    for (int r = 1; r < kRows; ++r) slip.options[FrmMain::optionFor(r, Result::Lose) - 1] = true;
    writeFile(dir / "bet.slp", formatSlip(slip));

    for (Answer answer : {Answer::No, Answer::Yes}) {
        platform.messages.clear();
        platform.fileAnswers = {std::string("bet.slp")};
        platform.messageAnswers = {answer};
        mnuOpen_Click(m);
        ASSERT_GE(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, "This bet has decimal odds. Turn Decimal Odds on?");
        EXPECT_EQ(platform.messages[0].buttons, Buttons::YesNo);
        EXPECT_EQ(project.DecimalOdds, answer == Answer::Yes);
    }
    EXPECT_EQ(m.row[0].odds, "3.5");
    EXPECT_EQ(m.Label[49], "3.50");
}

}  // namespace
}  // namespace pennant
