// A row's result in the seven characters of its field: words for a plain
// result, a short code with a deduction or a dead heat, and those codes in
// words again for the viewer and the printed log.
#include "log/log_results.h"

#include <gtest/gtest.h>

namespace pennant {
namespace {

// Each case goes one way through: resultField builds the seven-character field, readResultField
// gets the deduction and dead heat back from it, and appendResultWords spells it out. With neither
// a deduction nor a dead heat the field is plain words. With them it is a letter for the result, R
// with two digits for the deduction (05 for 5) and D with the fraction's two digits, so WR25D12
// reads as WON R4 25p DH 1/2.
TEST(LogResults, FieldsCodesAndWords) {
    struct Case {
        Result result;
        Terms terms;
        int deduction;
        std::optional<DeadHeat> deadHeat;
        const char* field;
        const char* words;
    };
    // A win under place-only terms is stored as PLACED, but under each-way terms it stays WON.
    const Case cases[] = {
        {Result::Win, Terms::ToWin, 0, std::nullopt, "WON", "WON"},
        {Result::Win, Terms::Place4, 0, std::nullopt, "PLACED", "PLACED"},
        {Result::Win, Terms::EachWay5, 0, std::nullopt, "WON", "WON"},
        {Result::Placed, Terms::EachWay4, 0, std::nullopt, "PLACED", "PLACED"},
        {Result::Lose, Terms::ToWin, 0, std::nullopt, "LOST", "LOST"},
        {Result::NR, Terms::ToWin, 0, std::nullopt, "NON RAN", "NON RAN"},
        {Result::Win, Terms::ToWin, 25, DeadHeat{1, 2}, "WR25D12", "WON R4 25p DH 1/2"},
        {Result::Win, Terms::Place5, 5, std::nullopt, "PR05", "PLACED R4 5p"},
        {Result::Placed, Terms::EachWay4, 0, DeadHeat{2, 3}, "PD23", "PLACED DH 2/3"},
        {Result::Lose, Terms::ToWin, 90, std::nullopt, "LR90", "LOST R4 90p"},
        {Result::NR, Terms::ToWin, 0, DeadHeat{1, 4}, "ND14", "NON RAN DH 1/4"},
    };
    for (const Case& c : cases) {
        std::string field = resultField(c.result, c.terms, c.deduction, c.deadHeat);
        EXPECT_EQ(field, c.field);
        std::optional<LoggedResult> back = readResultField(field);
        ASSERT_TRUE(back) << field;
        EXPECT_EQ(back->deduction, c.deduction) << field;
        EXPECT_EQ(back->deadHeat, c.deadHeat) << field;
        std::string words;
        appendResultWords(words, field);
        EXPECT_EQ(words, c.words);
    }
}

TEST(LogResults, TextsThatAreNoCodeStayAsTheyAre) {
    // None of these reads as a code, whether too short, with an unknown letter, with a deduction
    // or dead heat that is refused, or in lower case; their words are the text unchanged.
    for (const char* text : {"", "WR", "WR2", "WR07", "WR95", "WD21", "XR25", "WR25D1", "WONDER", "W", "won"}) {
        EXPECT_FALSE(readResultField(text)) << text;
        std::string words;
        appendResultWords(words, text);
        EXPECT_EQ(words, text);
    }
}

TEST(LogResults, BetTermsReadBack) {
    for (Terms t : {Terms::ToWin, Terms::Place4, Terms::Place5, Terms::EachWay4, Terms::EachWay5})
        EXPECT_EQ(readBetTerms(betTermsText(t)), t);
    EXPECT_EQ(betTermsText(Terms::EachWay4), std::string("E/W 1/4"));
    EXPECT_FALSE(readBetTerms("EW"));
}

}  // namespace
}  // namespace pennant
