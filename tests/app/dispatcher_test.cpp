/*
 * Drives the main-window model through user events (odds typed and confirmed with a key, options
 * clicked, bet type and stake typed, Cancel) and checks the recalculation each one triggers. Every
 * test starts from EngineFixture's freshly loaded model. Results are read from numbered labels,
 * row state and the message boxes the fake platform records. The tests fix when bad input raises
 * the INPUT ERROR box, what a failed recalculation leaves in place, and which inputs reset the
 * results.
 */
#include <gtest/gtest.h>

#include "app/frm_main_fixture.h"
#include "engine/odds.h"

namespace pennant::testing {
namespace {

using Recalc = EngineFixture;

// A Double at 2/1 and 5/2 pays 3 × 3.5 = 10.50. Unreadable odds on a winning row give one box and
// reset every row's odds to EVENS. The labels keep the last good prices until the next event
// recalculates, when two EVENS winners pay 2 × 2 = 4.00.
TEST_F(Recalc, UnreadableOddsInAWinRowRaiseTheInputErrorAndKeepThePreviousResults) {
    enter("Double", {W("2/1"), W("5/2")});
    ASSERT_EQ(L(38), "10.50");
    m.typeOdds(3, "9/2");
    m.typeOdds(1, "abc");
    m.pressKeyInOdds(1, 13);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "INPUT ERROR");
    EXPECT_EQ(platform.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(platform.messages[0].text,
              "You can type in the odds directly.\r\nHowever you MUST use the syntax\r\n"
              "__/__ ie 12/1 should be entered as 12/1\r\nlikewise 7/1 should be entered as 7/1");
    for (const auto& r : m.row) EXPECT_EQ(r.odds, "EVENS");
    EXPECT_EQ(L(38), "10.50");  // the failed run cleared nothing
    EXPECT_EQ(m.StatusBar1[0], "DATA LOGGED: NO");
    m.clickOption(FrmMain::optionFor(0, Result::Win));
    EXPECT_EQ(L(38), "4.00");  // the next change prices the reset odds
}

// The box's lines (checked above) as a terminal takes them.
TEST(InputErrorText, JoinsTheSameLinesByTheBreakAsked) {
    EXPECT_EQ(inputErrorText("\n"),
              "You can type in the odds directly.\nHowever you MUST use the syntax\n"
              "__/__ ie 12/1 should be entered as 12/1\nlikewise 7/1 should be entered as 7/1");
}

TEST_F(Recalc, ALoseRowsOddsAreNeverRead) {
    enter("Double", {W("2/1"), X("abc")});
    EXPECT_TRUE(platform.messages.empty());
}

// In slots 1 and 2 a non-numeric start reads as 0 and trailing text is dropped; slots 3 to 6 throw
// on both. Any one separator splits the two numbers and leading spaces are skipped. A missing or
// zero divisor, a lone number, a decimal or a word fails in every slot.
TEST_F(Recalc, OddsReadingDependsOnTheCountedSlot) {
    // Slots 1 and 2 read by leading number; 3 to 6 as a whole.
    EXPECT_EQ(oddsValue("a/5", 1), 0);
    EXPECT_EQ(oddsValue("5/2x", 2), 2.5);
    EXPECT_THROW(oddsValue("a/5", 3), CalcFailure);
    EXPECT_THROW(oddsValue("5/2x", 6), CalcFailure);
    for (int slot : {1, 3}) {
        for (const char* bad : {"5/", "5/0", "5", "2.5", "", "evens", "abc", "0/0"})
            EXPECT_THROW(oddsValue(bad, slot), CalcFailure) << bad << " slot " << slot;
        EXPECT_EQ(oddsValue("100x30", slot), 100.0 / 30);
        EXPECT_EQ(oddsValue(" 5/ 2", slot), 2.5);
    }
    // Characters, not bytes, are cut: "é" is one position.
    EXPECT_THROW(oddsValue("é/2", 3), CalcFailure);
    EXPECT_EQ(oddsValue("5é/2", 1), 5.0 / 2);
}

// In a Treble, a/5 in the first slot reads as 0, so the treble pays (0+1) × (2+1) × (1+1) = 6.00.
// The same odds in the third slot throw and raise the box.
TEST_F(Recalc, ThirdCountedSelectionWithLetterOddsFails) {
    enter("Treble", {W("a/5"), W("2/1"), W("EVENS")});
    EXPECT_TRUE(platform.messages.empty());  // a/5 is slot 1: factor 0
    EXPECT_EQ(L(39), "6.00");
    enter("Treble", {W("2/1"), W("2/1"), W("a/5")});
    EXPECT_EQ(platform.messages.size(), 1u);
}

// Clicking option 1 on the fresh model blanks labels 30 to 49 other than 44, 46 and 48, while
// labels 55 and 61 read 0.00 rather than blank.
TEST_F(Recalc, SelectBetClearsEverythingAndPricesNothing) {
    m.clickOption(1);
    for (int n = 30; n <= 49; ++n)
        if (n != 44 && n != 46 && n != 48) {
            EXPECT_EQ(L(n), "") << n;
        }
    EXPECT_EQ(L(55), "0.00");
    EXPECT_EQ(L(61), "0.00");
}

// Every change of the bet type text, partial ones included, resets results to Lose, so marking row
// 4 Win before each of the six letters counts six resets. Yankee then hides rows 4 and 5 and shows
// 6 doubles, 4 trebles and 1 fourfold, 11 bets in all.
TEST_F(Recalc, TypingABetTypeLetterByLetterResetsResultsEachTime) {
    enter("Heinz", {W(), W(), W(), W(), W(), W()});
    std::string typed;
    int resets = 0;
    for (char c : std::string("Yankee")) {
        m.row[4].result = Result::Win;  // a result set between keystrokes
        typed += c;
        m.setCombo7(typed);
        resets += m.row[4].result == Result::Lose;
    }
    EXPECT_EQ(resets, 6);
    EXPECT_TRUE(m.row[3].shown);
    EXPECT_FALSE(m.row[4].shown);
    EXPECT_FALSE(m.row[5].shown);
    EXPECT_EQ(L(18), "6");
    EXPECT_EQ(L(19), "4");
    EXPECT_EQ(L(20), "1");
    EXPECT_EQ(L(52), "11");
}

TEST_F(Recalc, TermsRetitleTheFirstColumn) {
    m.clickOption(21);
    EXPECT_EQ(L(8), "Place");
    m.clickOption(19);
    EXPECT_EQ(L(8), "Win");
}

TEST_F(Recalc, CancelReturnsToAnEmptySingleKeepingStakeAndTerms) {
    enter("Yankee", {W("5/2"), W("2/1")}, "0.50", Terms::Place5);
    m.row[0].name = "Red Rum";
    m.editState = true;
    m.Command4_Click();
    EXPECT_FALSE(m.editState);
    EXPECT_EQ(m.Combo7, "Single");
    EXPECT_EQ(m.Combo8, "0.50");
    EXPECT_EQ(m.terms, Terms::Place5);
    for (const auto& r : m.row) {
        EXPECT_EQ(r.name, "");
        EXPECT_EQ(r.odds, "EVENS");
        EXPECT_EQ(r.result, Result::Lose);
    }
}

// One case: bet type, typed stake and whether tax is on the stake, then the expected stake box and
// labels 55 (total stake), 59 (tax) and 61 (stake plus the tax when it is on the stake).
struct StakeCase {
    const char* type;
    const char* stake;
    bool taxOnStake;
    const char* combo8, *label55, *label59, *label61;
};

// Tax is 9% of the total stake, rounded to pence: a Trixie's four 1.00 bets give 4.00 and 0.36,
// and a Lucky 63 at 0.01 gives 0.63 and 0.06. Empty, non-numeric or out-of-range stakes become
// "0", while "100." is kept as typed.
TEST_F(Recalc, StakeAndTaxOnTheStake) {
    const StakeCase cases[] = {
        {"Trixie", "1.00", true, "1.00", "4.00", "0.36", "4.36"},
        {"Trixie", "1.00", false, "1.00", "4.00", "0.36", "4.00"},
        {"Single", "0.50", true, "0.50", "0.50", "0.05", "0.55"},
        {"Single", "100.", true, "100.", "100.00", "9.00", "109.00"},
        {"Single", "", true, "0", "0.00", "0.00", "0.00"},
        {"Single", "abc", true, "0", "0.00", "0.00", "0.00"},
        {"Single", "1e30", true, "0", "0.00", "0.00", "0.00"},  // beyond the money range
        {"Lucky 63", "0.01", true, "0.01", "0.63", "0.06", "0.69"},
    };
    for (const auto& c : cases) {
        m.setCombo7(c.type);
        m.setCheck1(true);
        m.setCombo8(c.stake);
        m.setCheck1(c.taxOnStake);
        EXPECT_EQ(m.Combo8, c.combo8) << c.stake;
        EXPECT_EQ(L(55), c.label55) << c.stake;
        EXPECT_EQ(L(59), c.label59) << c.stake;
        EXPECT_EQ(L(61), c.label61) << c.stake;
        m.setCombo8("1.00");
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Recalc, AnEmptyStakeRunsTheNestedRecalculation) {
    enter("Single", {W("2/1")});
    m.setCombo8("");
    EXPECT_EQ(m.Combo8, "0");
    EXPECT_EQ(L(37), "0.00");
    EXPECT_EQ(L(45), "0.00");
}

// Six 50/1 winners at 1000 make 51^6 × 1000 ≈ 1.8e13, which is still priced. With three of them
// raised to 999/1 the return is 1000^3 × 51^3 × 1000 ≈ 1.3e17, out of the money range, and
// confirming the odds raises the box.
TEST_F(Recalc, AnAmountBeyondTheMoneyRangeIsAnInputError) {
    enter("Six Fold", {W("50/1"), W("50/1"), W("50/1"), W("50/1"), W("50/1"), W("50/1")}, "1000.");
    EXPECT_EQ(platform.messages.size(), 0u);  // 51^6 x 1000 still fits
    m.typeOdds(0, "999/1");
    m.typeOdds(1, "999/1");
    m.typeOdds(2, "999/1");
    m.pressKeyInOdds(0, 13);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "INPUT ERROR");
}

}  // namespace
}  // namespace pennant::testing
