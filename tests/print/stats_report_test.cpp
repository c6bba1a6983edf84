#include "print/stats_report.h"

#include <gtest/gtest.h>

#include "log/log_stats_text.h"

namespace pennant {
namespace {

TEST(StatsReport, HeadingThenTheTableLineForLine) {
    LogStats stats;
    stats.all.bets = 2;
    stats.all.winningBets = 1;
    stats.byBetType.push_back({"Single", stats.all});
    stats.byMonth.push_back({"2026-12", stats.all});
    std::vector<std::string> lines = renderText(statsReport(stats, "DEFAULT.BSL", "All bets"));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Log Statistics  DEFAULT.BSL");
    EXPECT_EQ(lines[1], "All bets");
    // The rest is the command line's table, an empty line kept as a blank.
    std::string table = logStatsTable(stats);
    std::string printed;
    for (std::size_t i = 3; i < lines.size(); ++i) printed += (lines[i] == " " ? "" : lines[i]) + "\n";
    EXPECT_EQ(printed, table);
}

}  // namespace
}  // namespace pennant
