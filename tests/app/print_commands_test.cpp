// The viewer's print command on a real log file in a directory of its own.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "log/log_file.h"
#include "app/print_commands.h"
#include "print/log_report.h"
#include "support/fake_platform.h"

namespace pennant {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Builds one stored record of a losing single, with its fields padded with trailing blanks as the
// log holds them. With a stake of 1.00 and a payout of 0, a log that opens at 100 closes at 99,
// the figure the first test expects on the last printed line.
LogRecord losingSingle() {
    LogRecord r;
    r.RowHeight = "200 ";
    r.BetDate = "11/12/2026";
    r.BetType = "Single   ";
    r.BetTerms = "WIN      ";
    r.StakePerBet = "1.00  ";
    r.TotalStake = "1.00    ";
    // All six selection names are filled, though only the first selection has a result and odds.
    for (int k = 1; k <= 6; ++k) r.SelName[k - 1] = "Selection " + std::to_string(k);
    r.SelResult[0] = "LOST   ";
    r.SelOdds[0] = "5/2   ";
    r.Payout = "0           ";
    r.TaxPaid = "0        ";
    r.LogOpeningBalance = "100         ";
    return r;
}

// Each test gets a fresh directory as the program directory, so the log path resolves inside it
// and TearDown removes whatever the test left there.
class PrintCurrentLog : public ::testing::Test {
protected:
    fs::path dir;
    Project project;
    testing::FakePlatform platform;
    Lines sent;

    void SetUp() override {
        // mkdtemp rewrites the trailing XXXXXX in place, so it needs the string's writable buffer;
        // a null return stops SetUp.
        std::string pattern = (fs::temp_directory_path() / "pennant-print-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        project.programDir = dir;
        project.OpeningBalance = 100.0;
        // Keeps the rendered text of whatever is printed and reports the print as sent.
        platform.onPrint = [this](const PrintDocument& doc) {
            sent = renderText(doc);
            return true;
        };
    }
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(PrintCurrentLog, PrintsTheLogAndLeavesTheFileAsItWas) {
    appendRecord(project.logPath(), losingSingle());
    auto before = fs::file_size(project.logPath());
    printCurrentLog(project, platform);
    EXPECT_EQ(platform.printed, 1);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(sent[2], "Logname: DEFAULT.BSL");
    EXPECT_EQ(sent.back(), "Closing Balance  99 ");
    // Printing only reads the log: the size and the first record stay as appended.
    EXPECT_EQ(fs::file_size(project.logPath()), before);
    EXPECT_EQ(readRecord(project.logPath(), 1).SelName[0], "Selection 1");
}

TEST_F(PrintCurrentLog, MissingOrClearedLogHasNoBets) {
    printCurrentLog(project, platform);
    // The first print finds no log and creates it empty, and the truncation then clears it again.
    // Both prints end in the same message, and nothing is printed.
    EXPECT_TRUE(fs::exists(project.logPath()));  // opening creates it
    std::ofstream(project.logPath(), std::ios::trunc).close();
    printCurrentLog(project, platform);
    EXPECT_EQ(platform.printed, 0);
    ASSERT_EQ(platform.messages.size(), 2u);
    for (const auto& m : platform.messages) {
        EXPECT_EQ(m.text, "This Log contains no bets.");
        EXPECT_EQ(m.title, "Print Log Error");
    }
}

// A directory standing where the log file should be cannot be read. It is reported with a message
// other than the one for an empty log.
TEST_F(PrintCurrentLog, UnreadableLogIsReported) {
    project.LogFileName = "folder.bsl";
    fs::create_directory(dir / "folder.bsl");
    printCurrentLog(project, platform);
    EXPECT_EQ(platform.printed, 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Print Log Error");
    EXPECT_NE(platform.messages[0].text, "This Log contains no bets.");
}

}  // namespace
}  // namespace pennant
