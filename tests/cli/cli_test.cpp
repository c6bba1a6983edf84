// pennant-calc as scripts use it: output, exit status, usage errors.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "log/log_record.h"
#include "support/temp_dir.h"

namespace {

// `status` is the exit code, or -1 when the process did not exit normally.
struct CalcRun {
    int status;
    std::string out;
    std::string err;
};

// Runs pennant-calc with the arguments (already shell-quoted), after the
// environment settings `env` if any ("LC_ALL=C").
CalcRun calc(const std::string& args, const std::string& env = "") {
    // Standard error goes to a file named with this process's id, because `popen` captures only
    // standard output.
    auto errFile = std::filesystem::temp_directory_path() / ("pennant_cli_err_" + std::to_string(::getpid()));
    std::string command =
        (env.empty() ? "" : env + " ") + std::string(PENNANT_CALC_PATH) + " " + args + " 2>" + errFile.string();
    // Running through `bash -c` lets the arguments use bash quoting such as `$'...'` with byte
    // escapes. It also lets `env` set variables for this one command.
    FILE* pipe = ::popen(("bash -c \"" + command + "\"").c_str(), "r");
    CalcRun run{};
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) run.out.append(buf.data(), n);
    // Output is read to the end before `pclose`, which waits for the child and returns its wait
    // status.
    int status = ::pclose(pipe);
    // `WEXITSTATUS` is meaningful only when `WIFEXITED` holds.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    std::filesystem::remove(errFile);
    return run;
}

// Keys come in a fixed order. Amounts are strings with two decimals, and unused rows have empty
// strings. `tax_on_winnings` is null when the tax is on the stake. Worked: 11 bets at 1.00 is
// 11.00, plus 9% is 0.99. At evens, the doubles give 6 × 4.00 = 24.00, the trebles 4 × 8.00 =
// 32.00 and the four-fold 16.00, so 72.00 in all.
TEST(PennantCalc, PricesAYankeeAsJson) {
    CalcRun r = calc("--json Yankee W:EVENS W:EVENS W:EVENS W:EVENS");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "{\"bet_type\": \"Yankee\", \"stake_per_bet\": \"1.00\", \"bets\": \"11\", \"stake\": \"11.00\", "
              "\"tax_on_stake\": \"0.99\", \"total_stake\": \"11.99\", \"winnings\": {"
              "\"singles\": {\"count\": \"\", \"amount\": \"\"}, "
              "\"doubles\": {\"count\": \"6\", \"amount\": \"24.00\"}, "
              "\"trebles\": {\"count\": \"4\", \"amount\": \"32.00\"}, "
              "\"four_folds\": {\"count\": \"1\", \"amount\": \"16.00\"}, "
              "\"five_folds\": {\"count\": \"\", \"amount\": \"\"}, "
              "\"six_folds\": {\"count\": \"\", \"amount\": \"\"}}, "
              "\"bonus\": {\"percent\": \"\", \"amount\": \"\"}, \"total\": \"72.00\", \"tax_on_winnings\": null, "
              "\"payout\": \"72.00\", \"error\": null}\n");
}

// Only fragments are checked. For the Lucky 15, the returns are 8 + 24 + 32 + 16 = 80, the bonus
// is 10% of that (8.00), tax of 9% on 88.00 is 7.92, and the payout is 80.08. An unreadable stake
// gives 0 and exit 0, not an error.
TEST(PennantCalc, JsonShowsWhatTheWindowShows) {
    struct Case {
        const char* args;
        int status;
        std::vector<const char*> parts;
    };
    const Case cases[] = {
        // Tax taken from the returns: no tax on the stake, 2 x (1 + 4/4) less 10%.
        {"--tax-on-winnings --tax-rate 10 --place 4 --stake 2 Single w:4/1",
         0,
         {"\"tax_on_stake\": null, \"total_stake\": \"2.00\"", "\"singles\": {\"count\": \"1\", \"amount\": \"4.00\"}",
          "\"total\": \"4.00\", \"tax_on_winnings\": \"0.40\", \"payout\": \"3.60\", \"error\": null}\n"}},
        {"--tax-on-winnings 'Lucky 15' W:EVENS W:EVENS W:EVENS W:EVENS",
         0,
         {"\"singles\": {\"count\": \"4\", \"amount\": \"8.00\"}",
          "\"bonus\": {\"percent\": \"10%\", \"amount\": \"8.00\"}, \"total\": \"88.00\", "
          "\"tax_on_winnings\": \"7.92\", \"payout\": \"80.08\""}},
        {"Treble W:2/1 W:2/1 'W:a/5'", 1, {"\"error\": \"INPUT ERROR\"}\n"}},
        {"--stake abc Single W:2/1", 0, {"\"stake_per_bet\": \"0\"", "\"payout\": \"0.00\""}},
        // A bet type in another letter case is that bet type, as in the window.
        {"'lucky 15' W:EVENS", 0, {"{\"bet_type\": \"Lucky 15\", \"stake_per_bet\": \"1.00\", \"bets\": \"15\""}},
    };
    // `--json` is put before each case's arguments. Each part may appear anywhere in the output.
    for (const Case& c : cases) {
        CalcRun r = calc(std::string("--json ") + c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        for (const char* part : c.parts) EXPECT_NE(r.out.find(part), std::string::npos) << c.args << "\n" << r.out;
    }
}

// An unreadable odds text exits with status 1, kept apart from the usage status 2.
TEST(PennantCalc, InputErrorGoesToStandardError) {
    CalcRun r = calc("Treble W:2/1 W:2/1 'W:a/5'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "You can type in the odds directly.\nHowever you MUST use the syntax\n"
              "__/__ ie 12/1 should be entered as 12/1\nlikewise 7/1 should be entered as 7/1\n");
}

// An unused row prints only its label. The tax line appears in the stake frame only when the tax
// is on the stake.
TEST(PennantCalc, TableIsTheStakeAndWinningsFrames) {
    CalcRun onStake = calc("Yankee W:EVENS W:EVENS W:EVENS W:EVENS");
    EXPECT_EQ(onStake.status, 0);
    EXPECT_EQ(onStake.out,
              "Bet type     Yankee\n"
              "Stake        11 Bets @ 1.00 = 11.00\n"
              "Tax Paid @   9% = 0.99\n"
              "Total Stake  11.99\n"
              "\n"
              "              Bets       Returns\n"
              "Singles\n"
              "Doubles          6         24.00\n"
              "Trebles          4         32.00\n"
              "Four Fold        1         16.00\n"
              "Five Fold\n"
              "Six Fold\n"
              "Bonus\n"
              "TOTAL                      72.00\n"
              "PAYOUT                     72.00\n");
    // With the tax on winnings, the stake frame has no tax line, and a -TAX line comes before
    // PAYOUT.
    CalcRun onWinnings = calc("--tax-on-winnings 'Lucky 15' W:EVENS W:EVENS W:EVENS W:EVENS");
    EXPECT_EQ(onWinnings.out,
              "Bet type     Lucky 15\n"
              "Stake        15 Bets @ 1.00 = 15.00\n"
              "Total Stake  15.00\n"
              "\n"
              "              Bets       Returns\n"
              "Singles          4          8.00\n"
              "Doubles          6         24.00\n"
              "Trebles          4         32.00\n"
              "Four Fold        1         16.00\n"
              "Five Fold\n"
              "Six Fold\n"
              "Bonus          10%          8.00\n"
              "TOTAL                      88.00\n"
              "-TAX                        7.92\n"
              "PAYOUT                     80.08\n");
}

// Every listed case must exit 2, print the usage text on standard error, and print nothing on
// standard output. The last case passes a bet type containing a 0xFF byte.
TEST(PennantCalc, UsageErrors) {
    for (const char* args :
         {"", "Single W", "Single X:2/1", "Single W:1 W:1 W:1 W:1 W:1 W:1 W:1", "--tax-rate abc Single",
          "--tax-rate 100 Single", "--place 3 Single", "--bogus Single", "$'Single\\xff'"}) {
        CalcRun r = calc(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.err.find("usage: pennant-calc"), std::string::npos) << args;
        EXPECT_TRUE(r.out.empty()) << args;
    }
    // `--help` prints the usage on standard output and exits 0.
    CalcRun help = calc("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: pennant-calc"), std::string::npos);
}

// The N: selection is reported as NON-RAN with nothing after the @.
TEST(PennantCalc, ReportIsThePrintedCalculation) {
    CalcRun r = calc("--report --tax-on-winnings Trixie W:2/1 W:3/1 N:");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Bet Type: Trixie To WIN\n4 Bet/s @ 1.00 = 4.00\nTotal Staked = 4.00\n"), std::string::npos);
    EXPECT_NE(r.out.find("Selection3 NON-RAN @ \n"), std::string::npos);
    EXPECT_NE(r.out.find("Tax paid on winnings @ 9% = "), std::string::npos);
    // A bet type it cannot price is a usage error, not an empty calculation.
    for (const char* args : {"--report 'Select Bet'", "--json $'Say \\x22x\\x22'", "Yank"}) {
        // `rfind(..., 0) == 0` checks that standard error starts with the message. "Yank" shows
        // that a prefix of a bet type is not taken as that bet type.
        CalcRun none = calc(args);
        EXPECT_EQ(none.status, 2) << args;
        EXPECT_EQ(none.err.rfind("pennant-calc: unknown bet type", 0), 0u) << args << "\n" << none.err;
        EXPECT_EQ(none.out, "") << args;
    }
    // The command line refuses a negative rate even though `readTaxRate` itself accepts "-5".
    for (const char* args : {"--stake -1 Single W:2/1", "--tax-rate -5 Single W:2/1"}) {
        CalcRun bad = calc(args);
        EXPECT_EQ(bad.status, 2) << args;
        EXPECT_NE(bad.err.find("cannot be negative"), std::string::npos) << args << "\n" << bad.err;
    }
}

// The missing log's directory is removed first, so each run must fail without creating the file.
// With `--stats --json`, nothing reaches standard output.
TEST(PennantCalc, MissingFilesAreExitStatusTwoAndNothingIsCreated) {
    auto dir = std::filesystem::temp_directory_path() / "pennant_cli_missing";
    std::filesystem::remove_all(dir);
    CalcRun log = calc("--log " + (dir / "NONE.BSL").string());
    EXPECT_EQ(log.status, 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "NONE.BSL"));
    CalcRun stats = calc("--stats --json --log " + (dir / "NONE.BSL").string());
    EXPECT_EQ(stats.status, 2);
    EXPECT_TRUE(stats.out.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "NONE.BSL"));
    CalcRun slip = calc("--slip " + (dir / "none.slp").string());
    EXPECT_EQ(slip.status, 2);
    EXPECT_FALSE(slip.err.empty());
}

// A directory or a FIFO is named for what it is, and never read (a FIFO
// would wait for a writer for ever); a file longer than any log is refused.
TEST(PennantCalc, LogThatIsADirectoryAFifoOrTooLongIsRefused) {
    // The process id in the name keeps concurrent runs apart. The FIFO is made with mode 0600.
    auto dir = std::filesystem::temp_directory_path() / ("pennant_cli_special_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "pipe.bsl").c_str(), 0600), 0);
    // The log path given here is the directory itself.
    CalcRun d = calc("--log " + dir.string());
    EXPECT_EQ(d.status, 2);
    EXPECT_NE(d.err.find("is a directory"), std::string::npos) << d.err;
    CalcRun f = calc("--log " + (dir / "pipe.bsl").string());
    EXPECT_EQ(f.status, 2);
    EXPECT_NE(f.err.find("FIFO"), std::string::npos) << f.err;
    // Longer than any log: refused, never read whole.
    std::ofstream(dir / "huge.bsl").close();
    // `resize_file` fills the empty file with zero bytes, up to 40000 × 223 = 8,920,000 bytes. The
    // same refusal must hold for plain, `--csv` and `--stats` runs.
    std::filesystem::resize_file(dir / "huge.bsl", 40000u * 223);
    for (const char* extra : {"", " --csv", " --stats"}) {
        CalcRun h = calc("--log " + (dir / "huge.bsl").string() + extra);
        EXPECT_EQ(h.status, 2) << extra;
        EXPECT_NE(h.err.find("holds more than 32,765 bets"), std::string::npos) << extra << h.err;
    }
    // `remove_all` also removes the FIFO and the large file.
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// Each way, Rule 4, dead heats, exact and decimal odds, and the Patent, on
// the command line: the payout, or the exit status and its message.
TEST(PennantCalc, EachWayRule4DeadHeatsAndOddsForms) {
    struct Case {
        const char* args;
        int status;
        const char* payout;  // the PAYOUT line's amount, or the message's start
    };
    // Worked: W:12/1 each way at a quarter with 10 staked gives a win part of 10 × 13 = 130 and a
    // place part of 10 × (1 + 3) = 40, so 170. P:12/1 pays only the 40. W:5/1 with r4=20 and
    // dh=1/2 gives odds of 5 × 0.8 = 4, then 10 × 5 / 2 = 25. 100/30 with `--exact-odds` gives 10
    // × (1 + 10/3) = 43.33. Without that option it gives 43.30.
    const Case cases[] = {
        {"--tax-rate 0 --stake 10 --each-way 4 Single P:12/1", 0, "40.00"},
        {"--tax-rate 0 --stake 10 --each-way 4 Single W:12/1", 0, "170.00"},
        {"--tax-rate 0 --stake 10 --each-way 5 Single W:7/4:r4=35", 0, "33.65"},
        {"--tax-rate 0 --stake 10 Single W:10/1:dh=1/2", 0, "55.00"},
        {"--tax-rate 0 --stake 20 --each-way 4 Single P:16/1:dh=1/2", 0, "50.00"},
        {"--tax-rate 0 --stake 10 Single W:5/1:r4=20:dh=1/2", 0, "25.00"},
        {"--tax-rate 0 --stake 10 --exact-odds Single W:100/30", 0, "43.33"},
        {"--tax-rate 0 --stake 10 Single W:100/30", 0, "43.30"},
        {"--tax-rate 0 --decimal-odds Single W:12.345", 0, "12.35"},
        {"--tax-rate 0 --decimal-odds Single W:4.33", 0, "4.33"},
        {"--tax-rate 0 --tax-on-winnings Patent W:2/1 W:3/1 W:EVENS", 0, "59.00"},
        {"--decimal-odds Single W:1.00", 1, "You can type in the odds directly."},
        {"Single W:3.5", 1, "You can type in the odds directly."},
        {"Single P:2/1", 2, "pennant-calc: P (placed) needs --each-way"},
        {"--place 4 --each-way 4 Single W:2/1", 2, "pennant-calc: choose one of --place and --each-way"},
        {"Single W:2/1:r4=7", 2, "pennant-calc: a Rule 4 deduction"},
        {"Single W:2/1:dh=2/1", 2, "pennant-calc: a dead heat"},
    };
    // For status 0, the payout is the text after the last blank on the PAYOUT line. Otherwise
    // standard error must start with the expected message.
    for (const Case& c : cases) {
        CalcRun r = calc(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
        if (c.status == 0) {
            std::size_t at = r.out.find("PAYOUT");
            ASSERT_NE(at, std::string::npos) << c.args;
            std::string line = r.out.substr(at, r.out.find('\n', at) - at);
            EXPECT_EQ(line.substr(line.find_last_of(' ') + 1), c.payout) << c.args;
        } else {
            EXPECT_EQ(r.err.rfind(c.payout, 0), 0u) << c.args << "\n" << r.err;
        }
    }
}

// Worked at a fifth with a 35% Rule 4. The win part is 10 × (1 + 1.75 × 0.65) = 21.375, shown as
// 21.38. The place part is 10 × (1 + 0.35 × 0.65) = 12.275, shown as 12.28. Their sum, 33.65, is
// taken before each part is rounded.
TEST(PennantCalc, JsonHasThePartsOnlyForAnEachWayBet) {
    CalcRun ew = calc("--json --tax-rate 0 --stake 10 --each-way 5 Single W:7/4:r4=35");
    EXPECT_NE(ew.out.find("\"win_part\": \"21.38\", \"place_part\": \"12.28\", \"total\": \"33.65\""),
              std::string::npos)
        << ew.out;
    CalcRun plain = calc("--json Single W:7/4");
    EXPECT_EQ(plain.out.find("win_part"), std::string::npos);
}

}  // namespace

namespace {

using pennant::LogRecord;
using pennant::testing::TempDir;

// A log of these bets: date, bet type, total stake, payout.
std::string logOf(const std::vector<std::array<const char*, 4>>& bets) {
    // Each bet's record bytes are appended in order, and every record gets the row height "200".
    std::string bytes;
    for (const auto& [date, type, stake, payout] : bets) {
        LogRecord r;
        r.setRowHeight("200");
        r.setBetDate(date);
        r.setBetType(type);
        r.setTotalStake(stake);
        r.setPayout(payout);
        bytes += r.toBytes();
    }
    return bytes;
}

// The C locale writes and reads dates day first, whatever the machine's own.
const std::string kDayFirst = "LC_ALL=C";

// Worked: 24.00 staked, 30.50 returned, so 6.50 profit. The strike rate is 1/3 = 33.3%, and the
// return on stake is 6.50/24 = 27.1%. The biggest win is 30.50 − 11.00 = 19.50. The last two bets
// lost, so the current run is -2. The date "2/1/27" falls in the month 2027-01.
TEST(PennantCalc, StatsOfALogAsJsonAndAsATable) {
    TempDir dir;
    std::string bytes = logOf({{"11/12/2026", "Yankee", "11.00", "30.50"},
                               {"12/12/2026", "Single", "2.00", "0"},
                               {"2/1/27", "Yankee", "11.00", "0"}});
    dir.write("BETS.BSL", bytes);
    std::string log = (dir / "BETS.BSL").string();

    CalcRun json = calc("--log " + log + " --stats --json", kDayFirst);
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.rfind("{\"bets\": 3, \"winning_bets\": 1, \"strike_rate\": \"33.3\", \"staked\": \"24.00\", "
                             "\"returned\": \"30.50\", \"profit\": \"6.50\", \"return_on_stake\": \"27.1\", "
                             "\"biggest_win\": {\"profit\": \"19.50\", \"date\": \"11/12/2026\", \"bet_type\": "
                             "\"Yankee\"}, \"longest_losing_run\": 2, \"current_run\": -2, \"by_bet_type\": [\n"
                             "{\"bet_type\": \"Single\", \"bets\": 1,",
                             0),
              0u)
        << json.out;
    EXPECT_NE(json.out.find("\n{\"month\": \"2027-01\", \"bets\": 1, "), std::string::npos) << json.out;

    CalcRun table = calc("--stats --log " + log, kDayFirst);
    EXPECT_EQ(table.status, 0) << table.err;
    EXPECT_EQ(table.out.rfind("Bets                3\nWinning bets        1\nStrike rate         33.3%\n", 0), 0u)
        << table.out;
    EXPECT_NE(table.out.find("\nCurrent run         -2\n"), std::string::npos) << table.out;
    EXPECT_NE(table.out.find("\n2027-01     1    0    0.0%   11.00"), std::string::npos) << table.out;
    // The log is read but left unchanged, and no other file appears beside it.
    EXPECT_EQ(dir.read("BETS.BSL"), bytes);
    EXPECT_EQ(dir.entries(), 1u);
}

// The undated "someday" bet counts only when no range is given. Both ends are inclusive. A
// reversed range yields zero bets with empty rates and a null biggest win, not an error.
TEST(PennantCalc, StatsOverADateRange) {
    TempDir dir;
    dir.write("BETS.BSL", logOf({{"1/12/2026", "Single", "1", "3"},
                                 {"15/12/2026", "Single", "1", "0"},
                                 {"someday", "Single", "1", "0"},
                                 {"31/12/2026", "Single", "1", "2"}}));
    std::string log = (dir / "BETS.BSL").string();
    struct Case {
        const char* range;
        const char* start;  // of the JSON
    };
    const Case cases[] = {
        {"", "{\"bets\": 4, \"winning_bets\": 2,"},
        {"--from ''", "{\"bets\": 4, \"winning_bets\": 2,"},  // an empty end is open
        {"--from 15/12/26", "{\"bets\": 2, \"winning_bets\": 1,"},
        {"--to 15/12/2026", "{\"bets\": 2, \"winning_bets\": 1,"},
        {"--from 1/12/2026 --to 1/12/2026", "{\"bets\": 1, \"winning_bets\": 1,"},
        {"--from 31/12/2026 --to 1/12/2026",
         "{\"bets\": 0, \"winning_bets\": 0, \"strike_rate\": \"\", \"staked\": \"0.00\", \"returned\": \"0.00\", "
         "\"profit\": \"0.00\", \"return_on_stake\": \"\", \"biggest_win\": null, \"longest_losing_run\": 0, "
         "\"current_run\": 0, \"by_bet_type\": [], \"by_month\": []}\n"},
    };
    for (const Case& c : cases) {
        CalcRun r = calc("--log " + log + " --stats --json " + c.range, kDayFirst);
        EXPECT_EQ(r.status, 0) << c.range << "\n" << r.err;
        EXPECT_EQ(r.out.rfind(c.start, 0), 0u) << c.range << "\n" << r.out;
    }
    // Runs count the selected bets only: the undated loss is not there.
    CalcRun after = calc("--log " + log + " --stats --json --from 15/12/2026", kDayFirst);
    // From 15/12, one loss is followed by a win, so the current run is positive (1) and the
    // longest losing run is 1.
    EXPECT_NE(after.out.find("\"longest_losing_run\": 1, \"current_run\": 1, \"by_bet_type\""), std::string::npos)
        << after.out;
}

// Each case must exit 2 with nothing on standard output. 31/02 is refused as a date that does not
// exist. A year-first date is refused in favour of day/month/year.
TEST(PennantCalc, StatsUsageAndDateErrors) {
    TempDir dir;
    dir.write("BETS.BSL", logOf({{"1/12/2026", "Single", "1", "3"}}));
    // A payout of 9E99 is too large to add up, so the stats run is refused.
    dir.write("HUGE.BSL", logOf({{"1/12/2026", "Single", "1", "9E99"}}));
    std::string log = (dir / "BETS.BSL").string();
    struct Case {
        std::string args;
        const char* err;  // the start of standard error
    };
    const Case cases[] = {
        {"--stats", "pennant-calc: --stats works with --log\n\nusage: pennant-calc"},
        {"--stats --csv --log " + log, "pennant-calc: --stats prints a table, or JSON with --json\n\nusage:"},
        {"--stats --report --log " + log, "pennant-calc: --stats prints a table, or JSON with --json\n\nusage:"},
        {"--stats --opening-balance 5 --log " + log, "pennant-calc: --stats takes no opening balance\n\nusage:"},
        {"--from 1/12/2026 --log " + log, "pennant-calc: --from and --to work with --stats\n\nusage:"},
        {"--to 1/12/2026 Single W:2/1", "pennant-calc: --from and --to work with --stats\n\nusage:"},
        {"--stats --log " + log + " --from", "pennant-calc: --from needs a value\n\nusage:"},
        {"--stats --log " + log + " --from 31/02/2026",
         "pennant-calc: --from is not a date: 31/02/2026 (write it as day/month/year, such as 31/12/2026)\n"},
        {"--stats --log " + log + " --from 1/12/2026 --to 2026-12-31",
         "pennant-calc: --to is not a date: 2026-12-31 (write it as day/month/year, such as 31/12/2026)\n"},
        {"--stats --log " + (dir / "HUGE.BSL").string(), "pennant-calc: the log holds an amount too large to count\n"},
    };
    for (const Case& c : cases) {
        CalcRun r = calc(c.args, kDayFirst);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << c.args << "\n" << r.err;
        EXPECT_TRUE(r.out.empty()) << c.args;
    }
}

}  // namespace
