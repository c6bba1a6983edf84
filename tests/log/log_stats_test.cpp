/*
 * Checks the statistics logStats builds from log records: bet count, winners, strike rate, amounts
 * staked and returned, profit, return on stake, the biggest win and the winning or losing runs,
 * over all selected bets and again per bet type and per month. Dates are read in the given
 * DateOrder, and with a DateRange the bets outside it are dropped before anything is counted.
 * Amounts are Money in ten-thousandths, shown by moneyText to two decimals, and a value or sum
 * beyond its range throws CalcFailure. logStatsJson and logStatsTable write one LogStats out, and
 * logStats over raw log bytes must match logStats over the decoded records.
 */
#include "log/log_stats.h"

#include <gtest/gtest.h>

#include <limits>

#include "log/log_stats_text.h"
#include "log/log_test_support.h"

namespace pennant {
namespace {

using std::chrono::year_month_day;
using namespace std::chrono_literals;

// Payout goes before stake in the sampleRecord call; the date and type set after it are what the
// month and bet-type groups are keyed on.
LogRecord bet(const std::string& date, const std::string& type, const std::string& stake, const std::string& payout) {
    LogRecord r = testing::sampleRecord("x", payout, stake);
    r.setBetDate(date);
    r.setBetType(type);
    return r;
}

// Bets of one type and date with these stakes and payouts.
std::vector<LogRecord> bets(const std::vector<std::pair<const char*, const char*>>& amounts) {
    std::vector<LogRecord> records;
    for (const auto& [stake, payout] : amounts) records.push_back(bet("11/12/2026", "Single", stake, payout));
    return records;
}

std::string bytesOf(const std::vector<LogRecord>& records) {
    std::string bytes;
    for (const LogRecord& r : records) bytes += r.toBytes();
    return bytes;
}

// Keys in the order logStats gives the groups, so comparing them checks the order too.
std::vector<std::string> keys(const std::vector<StatsGroup>& groups) {
    std::vector<std::string> out;
    for (const StatsGroup& g : groups) out.push_back(g.key);
    return out;
}

// Sixteen bets with one win: the strike rate of 6.25% rounds to 6.3, the losing run is 15 long and
// the current run is 1.
std::vector<std::pair<const char*, const char*>> fifteenLossesThenAWin() {
    std::vector<std::pair<const char*, const char*>> amounts(15, {"1", "0"});
    amounts.emplace_back("1", "2");
    return amounts;
}

TEST(LogStats, FiguresOfSmallLogs) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> amounts;  // stake, payout
        std::int64_t bets, winning;
        // Percentages are texts with one decimal, empty for the empty log.
        const char *strike, *staked, *returned, *profit, *returnOnStake;
        const char* biggest;  // its profit, or null for none
        // A current run above zero counts the latest wins, below zero the latest losses; a payout
        // equal to the stake counts as a loss.
        std::int64_t longestLosing, current;
    };
    // Trace of "runs": W L L W L L L W W gives 4 wins of 9 (44.4), staked 9.00, returned 3+2+5+4 =
    // 14.00, profit 5.00 and return 55.6%; the biggest win is 5-1 = 4.00, the longest losing run 3
    // and the current run +2.
    const Case cases[] = {
        {"empty log", {}, 0, 0, "", "0.00", "0.00", "0.00", "", nullptr, 0, 0},
        {"one win", {{"1.00", "3.50"}}, 1, 1, "100.0", "1.00", "3.50", "2.50", "250.0", "2.50", 0, 1},
        {"one loss", {{"2.00", "0"}}, 1, 0, "0.0", "2.00", "0.00", "-2.00", "-100.0", nullptr, 1, -1},
        {"stake back is no win", {{"1.00", "1.00"}}, 1, 0, "0.0", "1.00", "1.00", "0.00", "0.0", nullptr, 1, -1},
        // Amounts are money of four decimals, halves to even: 1.00005 is 1.0000, 1.00015 is 1.0002.
        {"a half to even is no win", {{"1", "1.00005"}}, 1, 0, "0.0", "1.00", "1.00", "0.00", "0.0", nullptr, 1, -1},
        {"a hundredth of a penny wins", {{"1", "1.00015"}}, 1, 1, "100.0", "1.00", "1.00", "0.00", "0.0", "0.00", 0, 1},
        // Leading numbers: no number is 0, blanks inside are dropped.
        {"non-numeric amounts",
         {{"abc", "2x"}, {"1 5", "  "}},
         2,
         1,
         "50.0",
         "15.00",
         "2.00",
         "-13.00",
         "-86.7",
         "2.00",
         1,
         -1},
        {"runs",
         {{"1", "3"}, {"1", "0"}, {"1", "0"}, {"1", "2"}, {"1", "0"}, {"1", "0"}, {"1", "0"}, {"1", "5"}, {"1", "4"}},
         9,
         4,
         "44.4",
         "9.00",
         "14.00",
         "5.00",
         "55.6",
         "4.00",
         3,
         2},
        {"ends losing",
         {{"1", "0"}, {"1", "3"}, {"1", "0"}, {"1", "0"}},
         4,
         1,
         "25.0",
         "4.00",
         "3.00",
         "-1.00",
         "-25.0",
         "2.00",
         2,
         -2},
        // One decimal, halves away from zero: 1 win of 16 is 6.25%, a loss of 0.02 on 8.00 is -0.25%.
        {"strike rate half", fifteenLossesThenAWin(), 16, 1, "6.3", "16.00", "2.00", "-14.00", "-87.5", "1.00", 15, 1},
        {"return half", {{"8.00", "7.98"}}, 1, 0, "0.0", "8.00", "7.98", "-0.02", "-0.3", nullptr, 1, -1},
        {"return below a half is no minus",
         {{"100", "99.96"}},
         1,
         0,
         "0.0",
         "100.00",
         "99.96",
         "-0.04",
         "0.0",
         nullptr,
         1,
         -1},
        {"amounts by the two-decimal rule",
         {{"0.125", "0.3751"}},
         1,
         1,
         "100.0",
         "0.13",
         "0.38",
         "0.25",
         "200.1",
         "0.25",
         0,
         1},
        {"negative stake", {{"-2", "1"}}, 1, 1, "100.0", "-2.00", "1.00", "3.00", "-150.0", "3.00", 0, 1},
    };
    for (const Case& c : cases) {
        StatsFigures f = logStats(bets(c.amounts), DateOrder::DayFirst).all;
        SCOPED_TRACE(c.what);
        // Trace of "non-numeric amounts": stakes abc and 1 5 read as 0 and 15, payouts 2x and
        // blanks as 2 and 0; the first bet pays 2 on 0 and wins, so staked is 15.00, profit -13.00
        // and return -13/15 = -86.7%.
        EXPECT_EQ(f.bets, c.bets);
        EXPECT_EQ(f.winningBets, c.winning);
        EXPECT_EQ(f.strikeRate(), c.strike);
        EXPECT_EQ(moneyText(f.staked), c.staked);
        EXPECT_EQ(moneyText(f.returned), c.returned);
        EXPECT_EQ(moneyText(f.profit()), c.profit);
        // Return on stake is profit over staked as a percentage: for "amounts by the two-decimal
        // rule" 0.2501 / 0.125 = 200.08, shown as 200.1, while the amounts themselves show as
        // 0.13, 0.38 and 0.25; a negative stake gives 3 / -2 = -150.0.
        EXPECT_EQ(f.returnOnStake(), c.returnOnStake);
        ASSERT_EQ(f.biggestWin.has_value(), c.biggest != nullptr);
        if (c.biggest) {
            EXPECT_EQ(moneyText(f.biggestWin->profit), c.biggest);
        }
        EXPECT_EQ(f.longestLosingRun, c.longestLosing);
        EXPECT_EQ(f.currentRun, c.current);
    }
}

TEST(LogStats, BiggestWinIsTheFirstOfTheLargestWithItsDateAndTypeTrimmed) {
    // Profits are 2, 3, 3 and 2.9999: the last shows as 3.00 yet is smaller, and the Double only
    // ties the Yankee, so the earlier Yankee stays the biggest win, with the blank in front of its
    // date and type taken off.
    std::vector<LogRecord> records = {bet("1/12/2026", "Single", "1", "3"), bet(" 2/12/26", " Yankee", "1", "4"),
                                      bet("3/12/2026", "Double", "2", "5"), bet("4/12/2026", "Single", "1", "3.9999")};
    StatsFigures f = logStats(records, DateOrder::DayFirst).all;
    ASSERT_TRUE(f.biggestWin);
    EXPECT_EQ(moneyText(f.biggestWin->profit), "3.00");
    EXPECT_EQ(f.biggestWin->date, "2/12/26");
    EXPECT_EQ(f.biggestWin->betType, "Yankee");
}

TEST(LogStats, BetTypesInTheListsOrderThenOthersAsTheyFirstAppear) {
    std::vector<LogRecord> records = {
        bet("1/1/2026", "Lucky 63", "1", "0"), bet("1/1/2026", "Foo", "1", "0"),    bet("1/1/2026", "Single", "1", "2"),
        bet("1/1/2026", "Patent", "1", "0"),   bet("1/1/2026", "single", "1", "0"), bet("1/1/2026", "Foo", "1", "5"),
        bet("1/1/2026", " Single", "1", "3"),  bet("1/1/2026", "", "1", "0"),       bet("1/1/2026", "Single", "1", "0"),
    };
    LogStats stats = logStats(records, DateOrder::DayFirst);
    // Single, Lucky 63 and Patent come first in the lists' order even though Lucky 63 was seen
    // first; Foo, the lower-case single and the empty type follow in order of first sight, and "
    // Single" is trimmed into Single.
    EXPECT_EQ(keys(stats.byBetType), (std::vector<std::string>{"Single", "Lucky 63", "Patent", "Foo", "single", ""}));
    // Each group's figures are its own bets only, runs included.
    const StatsFigures& single = stats.byBetType[0].figures;
    // Single holds three bets, wins paying 2 and 3 and then a loss: 2 winners, 5.00 returned, a
    // current run of -1 and a biggest win of 3-1 = 2.00.
    EXPECT_EQ(single.bets, 3);
    EXPECT_EQ(single.winningBets, 2);
    EXPECT_EQ(single.strikeRate(), "66.7");
    EXPECT_EQ(moneyText(single.returned), "5.00");
    EXPECT_EQ(single.currentRun, -1);
    EXPECT_EQ(single.longestLosingRun, 1);
    EXPECT_EQ(moneyText(single.biggestWin->profit), "2.00");
    const StatsFigures& foo = stats.byBetType[3].figures;
    EXPECT_EQ(foo.bets, 2);
    EXPECT_EQ(foo.currentRun, 1);
    EXPECT_EQ(foo.biggestWin->betType, "Foo");
    // Over all nine, L L W L L W W L L gives a longest losing run of 2 and ends on two losses.
    EXPECT_EQ(stats.all.bets, 9);
    EXPECT_EQ(stats.all.longestLosingRun, 2);
    EXPECT_EQ(stats.all.currentRun, -2);
}

TEST(LogStats, MonthsAscendingWithUnknownDatesLast) {
    std::vector<LogRecord> records = {
        bet("11/12/2026", "Single", "1", "0"), bet("xx", "Single", "1", "3"),
        bet("1/2/26", "Single", "1", "0"),     bet("29/02/2025", "Single", "1", "0"),
        bet("29/02/2024", "Single", "1", "0"), bet("31/01/2026", "Single", "1", "2"),
        bet("5/2/2026", "Single", "1", "4"),   bet("", "Single", "1", "0"),
    };
    // Day first, 1/2/26 is February 2026 and 29/02/2025 is no date; with xx and the empty text it
    // goes to unknown (one win of three), while February 2026 holds 1/2/26 lost and then 5/2/2026
    // won.
    LogStats stats = logStats(records, DateOrder::DayFirst);
    EXPECT_EQ(keys(stats.byMonth), (std::vector<std::string>{"2024-02", "2026-01", "2026-02", "2026-12", "unknown"}));
    EXPECT_EQ(stats.byMonth[2].figures.bets, 2);
    EXPECT_EQ(stats.byMonth[2].figures.currentRun, 1);
    EXPECT_EQ(stats.byMonth[2].figures.biggestWin->date, "5/2/2026");
    EXPECT_EQ(stats.byMonth[4].figures.bets, 3);
    EXPECT_EQ(stats.byMonth[4].figures.winningBets, 1);
    // The same dates month first.
    LogStats monthFirst = logStats(records, DateOrder::MonthFirst);
    // Month first, 11/12 is November, 1/2/26 is January and 5/2 is May, while 29/02 and 31/01 have
    // no month 29 or 31 and so join unknown.
    EXPECT_EQ(keys(monthFirst.byMonth), (std::vector<std::string>{"2026-01", "2026-05", "2026-11", "unknown"}));
}

TEST(LogStats, ReadLogDate) {
    struct Case {
        const char* text;
        DateOrder order;
        std::optional<year_month_day> date;
    };
    constexpr DateOrder D = DateOrder::DayFirst, M = DateOrder::MonthFirst;
    // Day and month take one or two digits and the year two or four, with a two-digit year read as
    // 20yy (99 as 2099). Blanks around the whole text are allowed and leap days follow the
    // Gregorian rule; other separators, signs, inner blanks or month names give no date.
    const Case cases[] = {
        {"11/12/2026", D, 2026y / 12 / 11}, {"11/12/2026", M, 2026y / 11 / 12}, {" 1/2/26  ", D, 2026y / 2 / 1},
        {"05/03/1999", D, 1999y / 3 / 5},   {"31/12/99", D, 2099y / 12 / 31},   {"12/31/2026", M, 2026y / 12 / 31},
        {"12/31/2026", D, std::nullopt},    {"29/02/2024", D, 2024y / 2 / 29},  {"29/02/2000", D, 2000y / 2 / 29},
        {"29/02/2023", D, std::nullopt},    {"29/02/2100", D, std::nullopt},    {"31/04/2026", D, std::nullopt},
        {"0/1/2026", D, std::nullopt},      {"1/0/2026", D, std::nullopt},      {"001/2/2026", D, std::nullopt},
        {"1/2/026", D, std::nullopt},       {"1/2/6", D, std::nullopt},         {"1/2/20266", D, std::nullopt},
        {"1/2", D, std::nullopt},           {"1/2/2026/4", D, std::nullopt},    {"1//2026", D, std::nullopt},
        {"+1/2/2026", D, std::nullopt},     {"1 /2/2026", D, std::nullopt},     {"1-2-2026", D, std::nullopt},
        {"11.12.26", D, std::nullopt},      {"11 Dec 2026", D, std::nullopt},   {"", D, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(readLogDate(c.text, c.order), c.date) << "'" << c.text << "'";
}

TEST(LogStats, DateOrderOfALocale) {
    struct Case {
        const char* name;
        const char* format;
        DateOrder order;
    };
    // The order comes from whichever of the day or month conversion comes first in the format,
    // flags such as %-m and modifiers such as %Od included. %D counts as month first, %% is a
    // literal and an empty format gives day first. The C and POSIX locale names give day first
    // whatever the format.
    const Case cases[] = {
        {"en_US.UTF-8", "%m/%d/%Y", DateOrder::MonthFirst},
        {"en_GB.UTF-8", "%d/%m/%y", DateOrder::DayFirst},
        {"de_DE.UTF-8", "%d.%m.%Y", DateOrder::DayFirst},
        {"ja_JP.UTF-8", "%Y年%m月%d日", DateOrder::MonthFirst},
        {"xx_XX", "%D", DateOrder::MonthFirst},
        {"xx_XX", "%e/%m/%Y", DateOrder::DayFirst},
        {"xx_XX", "%-m/%-d/%y", DateOrder::MonthFirst},
        {"xx_XX", "%Od/%Om/%EY", DateOrder::DayFirst},
        {"xx_XX", "%%m %d/%m", DateOrder::DayFirst},
        {"xx_XX", "", DateOrder::DayFirst},
        // The C locale's format is month first, but there the program writes its own day-first date.
        {"C", "%m/%d/%y", DateOrder::DayFirst},
        {"POSIX", "%m/%d/%y", DateOrder::DayFirst},
        {"C.UTF-8", "%m/%d/%y", DateOrder::DayFirst},
    };
    for (const Case& c : cases) EXPECT_EQ(dateOrderOf(c.name, c.format), c.order) << c.name << " " << c.format;
}

TEST(LogStats, DateRangeSelectsRecordsAsIfTheOthersWereNotThere) {
    // Won, lost, won, lost (no date), won.
    std::vector<LogRecord> records = {
        bet("01/12/2026", "Single", "1", "3"), bet("15/12/2026", "Double", "1", "0"),
        bet("31/12/2026", "Single", "1", "2"), bet("someday", "Single", "1", "0"),
        bet("1/1/27", "Single", "1", "5"),
    };
    auto date = [](const char* text) { return readLogDate(text, DateOrder::DayFirst); };
    struct Case {
        const char* from;
        const char* to;
        std::int64_t bets, currentRun, longestLosingRun;
        std::vector<std::string> months;
    };
    // The bets are W L W L(undated) W. Any bound leaves undated bets out, and runs count only the
    // bets kept: from 15/12/2026 keeps L W W, so the current run is 2 and the losing run 1, and a
    // From after To keeps nothing.
    const Case cases[] = {
        {nullptr, nullptr, 5, 1, 1, {"2026-12", "2027-01", "unknown"}},
        {"15/12/2026", nullptr, 3, 2, 1, {"2026-12", "2027-01"}},  // the undated loss is not there
        {nullptr, "31/12/2026", 3, 1, 1, {"2026-12"}},
        {"31/12/2026", "01/01/2027", 2, 2, 0, {"2026-12", "2027-01"}},
        {"15/12/2026", "15/12/2026", 1, -1, 1, {"2026-12"}},
        {"2/12/2026", "14/12/2026", 0, 0, 0, {}},
        {"1/1/2027", "31/12/2026", 0, 0, 0, {}},  // From after To
    };
    for (const Case& c : cases) {
        DateRange range{c.from ? date(c.from) : std::nullopt, c.to ? date(c.to) : std::nullopt};
        LogStats stats = logStats(records, DateOrder::DayFirst, range);
        SCOPED_TRACE(std::string(c.from ? c.from : "open") + " to " + (c.to ? c.to : "open"));
        EXPECT_EQ(stats.all.bets, c.bets);
        EXPECT_EQ(stats.all.currentRun, c.currentRun);
        EXPECT_EQ(stats.all.longestLosingRun, c.longestLosingRun);
        EXPECT_EQ(keys(stats.byMonth), c.months);
        EXPECT_EQ(stats.byBetType.empty(), c.bets == 0);
    }
}

TEST(LogStats, EmptySelectionAsJsonAndTable) {
    // An empty byte view is an empty log: the JSON gives empty texts for the two percentages and
    // null for the biggest win, and the table still prints both group headers, with no trailing
    // blanks after labels that have no value.
    LogStats empty = logStats(std::string_view(), DateOrder::DayFirst);
    EXPECT_EQ(logStatsJson(empty),
              "{\"bets\": 0, \"winning_bets\": 0, \"strike_rate\": \"\", \"staked\": \"0.00\", \"returned\": \"0.00\", "
              "\"profit\": \"0.00\", \"return_on_stake\": \"\", \"biggest_win\": null, \"longest_losing_run\": 0, "
              "\"current_run\": 0, \"by_bet_type\": [], \"by_month\": []}\n");
    EXPECT_EQ(
        logStatsTable(empty),
        "Bets                0\n"
        "Winning bets        0\n"
        "Strike rate\n"
        "Staked              0.00\n"
        "Returned            0.00\n"
        "Profit              0.00\n"
        "Return on stake\n"
        "Biggest win\n"
        "Longest losing run  0\n"
        "Current run         0\n"
        "\n"
        "BET TYPE  BETS  WON  STRIKE  STAKED  RETURNED  PROFIT  RETURN  BIGGEST WIN  DATE  LOSING RUN  CURRENT RUN\n"
        "\n"
        "MONTH  BETS  WON  STRIKE  STAKED  RETURNED  PROFIT  RETURN  BIGGEST WIN  DATE  BET  LOSING RUN  CURRENT "
        "RUN\n");
}

// Two Yankees, one won in December and one lost in January, and a type with quotes that the JSON
// must escape.
std::vector<LogRecord> threeBets() {
    return {bet("11/12/2026", "Yankee", "11.00", "30.50"), bet("12/12/2026", "Say \"x\"", "2.00", "0"),
            bet("2/1/2027", "Yankee", "11.00", "0")};
}

TEST(LogStats, JsonHoldsTheFiguresAndTheGroups) {
    // Yankee figures: staked 22.00, returned 30.50, profit 8.50 and return 8.50/22.00 = 38.6%; the
    // won Yankee's 30.50 - 11.00 = 19.50 is the biggest win.
    std::string figuresOfYankees =
        "\"bets\": 2, \"winning_bets\": 1, \"strike_rate\": \"50.0\", \"staked\": \"22.00\", \"returned\": \"30.50\", "
        "\"profit\": \"8.50\", \"return_on_stake\": \"38.6\", \"biggest_win\": {\"profit\": \"19.50\", \"date\": "
        "\"11/12/2026\", \"bet_type\": \"Yankee\"}, \"longest_losing_run\": 1, \"current_run\": -1}";
    // Over all three bets, 6.50 profit on 24.00 staked is 27.1%; each group object starts with its
    // key and then has the same fields as the top level.
    EXPECT_EQ(
        logStatsJson(logStats(threeBets(), DateOrder::DayFirst)),
        "{\"bets\": 3, \"winning_bets\": 1, \"strike_rate\": \"33.3\", \"staked\": \"24.00\", \"returned\": "
        "\"30.50\", \"profit\": \"6.50\", \"return_on_stake\": \"27.1\", \"biggest_win\": {\"profit\": \"19.50\", "
        "\"date\": \"11/12/2026\", \"bet_type\": \"Yankee\"}, \"longest_losing_run\": 2, \"current_run\": -2, "
        "\"by_bet_type\": [\n"
        "{\"bet_type\": \"Yankee\", " +
            figuresOfYankees +
            ",\n"
            "{\"bet_type\": \"Say \\\"x\\\"\", \"bets\": 1, \"winning_bets\": 0, \"strike_rate\": \"0.0\", "
            "\"staked\": \"2.00\", \"returned\": \"0.00\", \"profit\": \"-2.00\", \"return_on_stake\": \"-100.0\", "
            "\"biggest_win\": null, \"longest_losing_run\": 1, \"current_run\": -1}\n"
            "], \"by_month\": [\n"
            "{\"month\": \"2026-12\", \"bets\": 2, \"winning_bets\": 1, \"strike_rate\": \"50.0\", \"staked\": "
            "\"13.00\", \"returned\": \"30.50\", \"profit\": \"17.50\", \"return_on_stake\": \"134.6\", "
            "\"biggest_win\": {\"profit\": \"19.50\", \"date\": \"11/12/2026\", \"bet_type\": \"Yankee\"}, "
            "\"longest_losing_run\": 1, \"current_run\": -1},\n"
            "{\"month\": \"2027-01\", \"bets\": 1, \"winning_bets\": 0, \"strike_rate\": \"0.0\", \"staked\": "
            "\"11.00\", \"returned\": \"0.00\", \"profit\": \"-11.00\", \"return_on_stake\": \"-100.0\", "
            "\"biggest_win\": null, \"longest_losing_run\": 1, \"current_run\": -1}\n"
            "]}\n");
}

TEST(LogStats, TableAlignsTheGroupsColumns) {
    // Each column of a group table is as wide as its header or its widest value, with texts
    // left-aligned, numbers right-aligned and percentages followed by %. A group without a win
    // leaves the biggest win and date blank, and the month table adds the biggest win's bet type.
    EXPECT_EQ(
        logStatsTable(logStats(threeBets(), DateOrder::DayFirst)),
        "Bets                3\n"
        "Winning bets        1\n"
        "Strike rate         33.3%\n"
        "Staked              24.00\n"
        "Returned            30.50\n"
        "Profit              6.50\n"
        "Return on stake     27.1%\n"
        "Biggest win         19.50  Yankee  11/12/2026\n"
        "Longest losing run  2\n"
        "Current run         -2\n"
        "\n"
        "BET TYPE  BETS  WON  STRIKE  STAKED  RETURNED  PROFIT   RETURN  BIGGEST WIN  DATE        LOSING RUN  "
        "CURRENT RUN\n"
        "Yankee       2    1   50.0%   22.00     30.50    8.50    38.6%        19.50  11/12/2026           1  "
        "         -1\n"
        "Say \"x\"      1    0    0.0%    2.00      0.00   -2.00  -100.0%                                    1  "
        "         -1\n"
        "\n"
        "MONTH    BETS  WON  STRIKE  STAKED  RETURNED  PROFIT   RETURN  BIGGEST WIN  DATE        BET     LOSING RUN  "
        "CURRENT RUN\n"
        "2026-12     2    1   50.0%   13.00     30.50   17.50   134.6%        19.50  11/12/2026  Yankee           1  "
        "         -1\n"
        "2027-01     1    0    0.0%   11.00      0.00  -11.00  -100.0%                                            1  "
        "         -1\n");
}

TEST(LogStats, StoredBytesReadAsTheRecords) {
    // Windows-1252 on disk, UTF-8 in the figures; a partial last record
    // reads padded with blanks.
    std::vector<LogRecord> records = {bet("1/3/2026", "Décès", "1", "4"), bet("2/3/2026", "Single", "1", "0")};
    std::string bytes = bytesOf(records);
    // Cutting 20 bytes leaves the second record partial.
    bytes.resize(bytes.size() - 20);
    LogStats fromBytes = logStats(bytes, DateOrder::DayFirst);
    // Figures from the raw bytes must equal the figures from the records recordsOf decodes,
    // compared through their whole JSON.
    EXPECT_EQ(logStatsJson(fromBytes), logStatsJson(logStats(recordsOf(bytes), DateOrder::DayFirst)));
    // Single comes first as a listed type, and the Windows-1252 é comes back as UTF-8 in the key.
    EXPECT_EQ(keys(fromBytes.byBetType), (std::vector<std::string>{"Single", "Décès"}));
    EXPECT_EQ(fromBytes.all.biggestWin->betType, "Décès");
}

TEST(LogStats, AmountsBeyondMoneyThrow) {
    EXPECT_THROW(logStats(bets({{"1", "1E999"}}), DateOrder::DayFirst), CalcFailure);
    EXPECT_THROW(logStats(bets({{"9E99", "0"}}), DateOrder::DayFirst), CalcFailure);
    // Each fits, their sum does not.
    std::vector<std::pair<const char*, const char*>> many(923, {"0", "999999999999"});
    // Amounts are held in ten-thousandths, so each 999999999999 is about 1e16 units; the 64-bit
    // limit of about 9.22e18 units holds 922 of them but not 923.
    EXPECT_THROW(logStats(bets(many), DateOrder::DayFirst), CalcFailure);
    many.pop_back();
    EXPECT_EQ(logStats(bets(many), DateOrder::DayFirst).all.bets, 922);
}

TEST(LogStats, MoneyTextRoundsHalvesAwayFromZero) {
    // Units are ten-thousandths: 1250 is 0.125 and shows as 0.13, -49 is -0.0049 and shows as 0.00
    // without a minus, and the int64 extremes end in .5807 and .5808, both shown as .58.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.00"},
        {125000, "12.50"},
        {-20000, "-2.00"},
        {1250, "0.13"},
        {-1250, "-0.13"},
        {1249, "0.12"},
        {-49, "0.00"},
        {-50, "-0.01"},
        {50, "0.01"},
        {std::numeric_limits<std::int64_t>::max(), "922337203685477.58"},
        {std::numeric_limits<std::int64_t>::min(), "-922337203685477.58"},
    };
    for (const auto& [units, text] : cases) EXPECT_EQ(moneyText(Money::fromUnits(units)), text) << units;
}

}  // namespace
}  // namespace pennant
