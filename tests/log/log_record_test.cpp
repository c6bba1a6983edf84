/*
 * Checks the fixed 223-byte record layout: setters fit each value to its field's width in
 * characters, toBytes writes the fields at fixed offsets as Windows-1252, and fromBytes reads them
 * back as UTF-8 text padded with blanks. Byte fixtures loaded by logFixture are the reference.
 * Reading then writing them, or a run of the bytes 0x21 to 0xFF, must give the same bytes back.
 */
#include "log/log_record.h"

#include <gtest/gtest.h>

#include "log/log_test_support.h"

namespace pennant {
namespace {

using testing::logFixture;

// A record with every field the tests look at set: the first selection won at 5/2 and the other
// five lost at EVENS, so its bytes can be matched to the single_won.bsl fixture.
LogRecord wonSingle() {
    LogRecord r;
    r.setRowHeight("200");
    r.setBetDate("11/12/2026");
    r.setBetType("Single");
    r.setBetTerms("WIN");
    r.setStakePerBet("1.00");
    r.setTotalStake("1.09");
    r.setSelName(0, "Shergar");
    r.setSelResult(0, "WON");
    r.setSelOdds(0, "5/2");
    for (std::size_t i = 1; i < 6; ++i) {
        r.setSelName(i, "Selection " + std::to_string(i + 1));
        r.setSelResult(i, "LOST");
        r.setSelOdds(i, "EVENS");
    }
    r.setPayout("3.50");
    r.setTaxPaid("1");
    r.setLogOpeningBalance("0");
    return r;
}

TEST(LogRecord, WonSingleIsStoredByteForByte) {
    std::string bytes = wonSingle().toBytes();
    ASSERT_EQ(bytes.size(), 223u);
    EXPECT_EQ(bytes, logFixture("single_won.bsl"));
    // Offsets and widths seen here: row height at 0 (4 bytes), bet terms at 23 (9), first
    // selection name at 46 (11), its result at 112 (7) and its odds at 154 (6).
    EXPECT_EQ(bytes.substr(0, 4), "200 ");
    EXPECT_EQ(bytes.substr(23, 9), "WIN      ");
    EXPECT_EQ(bytes.substr(46, 11), "Shergar    ");
    EXPECT_EQ(bytes.substr(112, 7), "WON    ");
    EXPECT_EQ(bytes.substr(154, 6), "5/2   ");
}

TEST(LogRecord, FixturesReadBackAndWriteAgainUnchanged) {
    for (const char* name : {"single_won.bsl", "lucky15.bsl", "treble_place.bsl"}) {
        SCOPED_TRACE(name);
        std::string bytes = logFixture(name);
        EXPECT_EQ(LogRecord::fromBytes(bytes).toBytes(), bytes);
    }
    LogRecord treble = LogRecord::fromBytes(logFixture("treble_place.bsl"));
    EXPECT_EQ(treble.BetTerms, "Place 1/5");
    // Fields read back keep their padding, so results compare as seven-character texts.
    EXPECT_EQ(treble.SelResult[0], "PLACED ");
    EXPECT_EQ(treble.SelResult[1], "LOST   ");
    EXPECT_EQ(treble.SelResult[2], "NON RAN");
    LogRecord lucky = LogRecord::fromBytes(logFixture("lucky15.bsl"));
    EXPECT_EQ(lucky.RowHeight, "800 ");
    EXPECT_EQ(lucky.SelResult[4], "LOST   ");
    EXPECT_EQ(lucky.SelOdds[5], "EVENS ");
}

TEST(LogRecord, FitPadsAndCutsByCharacters) {
    struct Case {
        std::string value;
        std::size_t width;
        std::string stored;
    } cases[] = {
        {"Shergar", 11, "Shergar    "},
        {"Desert Orchid!", 11, "Desert Orch"},  // 14 characters cut to 11
        {"100/30", 6, "100/30"},                // exactly fills the odds field
        {"1000/30", 6, "1000/3"},
        {"Café Society", 11, "Café Societ"},  // é is one character
        {"", 4, "    "},
        {"\xE9t\xE9", 4, "\xC3\xA9t\xC3\xA9 "},  // not UTF-8: taken as Windows-1252 bytes
    };
    for (const auto& c : cases) EXPECT_EQ(LogRecord::fit(c.value, c.width), c.stored) << c.value;
}

TEST(LogRecord, AccentedNameIsOneWindows1252Byte) {
    LogRecord r;
    r.setSelName(0, "Beauté");
    std::string bytes = r.toBytes();
    ASSERT_EQ(bytes.size(), 223u);
    // é is the one byte 0xE9 on disk, so the 11-character field stays 11 bytes; read back it is
    // UTF-8 again, where the same field takes 12 bytes.
    EXPECT_EQ(bytes.substr(46, 11), "Beaut\xE9     ");
    EXPECT_EQ(LogRecord::fromBytes(bytes).SelName[0], "Beauté     ");
}

TEST(LogRecord, CharacterOutsideWindows1252IsWrittenAsQuestionMark) {
    LogRecord r;
    r.setSelName(0, "Ω Star");
    EXPECT_EQ(r.toBytes().substr(46, 11), "? Star     ");
}

TEST(LogRecord, FieldsAssignedWithoutFitStillGiveExactly223Bytes) {
    LogRecord r;
    // Direct assignment skips the setters, yet toBytes still cuts BetType to its 9 bytes and pads
    // Payout, at offset 190, to 12.
    r.BetType = "Lucky 15 and more";
    r.Payout = "1";
    std::string bytes = r.toBytes();
    ASSERT_EQ(bytes.size(), 223u);
    EXPECT_EQ(bytes.substr(14, 9), "Lucky 15 ");
    EXPECT_EQ(bytes.substr(190, 12), "1           ");
}

TEST(LogRecord, ShortRecordReadsAsIfPaddedWithBlanks) {
    std::string bytes = logFixture("single_won.bsl");
    // The first 50 bytes hold BetType whole but only four letters of the first selection name,
    // which starts at 46; every field past byte 50 reads as blanks, and writing gives the 50 bytes
    // plus 173 blanks.
    LogRecord partial = LogRecord::fromBytes(bytes.substr(0, 50));
    EXPECT_EQ(partial.BetType, "Single   ");
    EXPECT_EQ(partial.SelName[0], "Sher       ");
    EXPECT_EQ(partial.Payout, std::string(12, ' '));
    EXPECT_EQ(partial.toBytes(), bytes.substr(0, 50) + std::string(173, ' '));
    EXPECT_EQ(LogRecord::fromBytes(""), LogRecord());
}

TEST(LogRecord, EveryByteSurvivesTheRoundTrip) {
    std::string bytes(223, ' ');
    for (int i = 0; i < 223; ++i) bytes[i] = static_cast<char>(0x21 + i);  // 0x21 .. 0xFF, undefined bytes too
    EXPECT_EQ(LogRecord::fromBytes(bytes).toBytes(), bytes);
}

}  // namespace
}  // namespace pennant
