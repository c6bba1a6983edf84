// pennant-calc: prices a bet on the same engine as the window.
#include <langinfo.h>

#include <clocale>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calc_output.h"
#include "cli/cli_platform.h"
#include "cli/options.h"
#include "app/frm_main.h"
#include "base/text.h"
#include "log/log_file.h"
#include "log/log_stats.h"
#include "log/log_stats_text.h"
#include "log/log_text.h"
#include "app/print_commands.h"
#include "print/log_report.h"
#include "print/print_document.h"
#include "app/slip_commands.h"

using namespace pennant;

namespace {

// A freshly started window with every input in place, then the stake and the
// recalculation it would run.
void priceBet(FrmMain& m, const cli::Options& o) {
    m.Combo7 = *o.betType;
    m.Combo8 = o.stake;
    m.terms = o.terms;
    // Place4 and Place5 terms label this slot as Place; every other term labels it as Win.
    m.Label[8] = o.terms == Terms::Place4 || o.terms == Terms::Place5 ? "Place" : "Win";
    m.Check1 = o.taxOnStake;
    for (std::size_t i = 0; i < o.selections.size(); ++i) {
        m.row[i].result = o.selections[i].result;
        m.row[i].odds = o.selections[i].odds;
        m.row[i].deduction = o.selections[i].deduction;
        m.row[i].deadHeat = o.selections[i].deadHeat;
    }
    const BetType* type = findBetType(m.Combo7);
    // An unknown bet type counts zero bets and leaves rows and composition untouched; std::stoi
    // throws std::invalid_argument when the type's bets text does not start with a number.
    m.typeBets = type ? std::stoi(type->bets) : 0;
    m.showBets();
    if (type) {
        // Rows 2 to kRows that fall within the type's row count go to rd, and the rest go to cl.
        for (int r = 2; r <= kRows; ++r) r <= type->rows ? m.rd(r) : m.cl(r);
        for (int i = 0; i < 6; ++i) m.Label[17 + i] = type->composition[i];
    }
    m.resetwinnings();
    m.stake();
    m.Main();
}

void printLines(const PrintDocument& document) {
    for (const std::string& line : renderText(document)) std::cout << line << '\n';
}

// The log's bytes, or nullopt once the failure is reported. Never creates
// the file.
std::optional<std::string> logBytes(const std::string& path) {
    try {
        namespace fs = std::filesystem;
        std::error_code ec;
        // status with an error_code does not throw; a failed lookup yields an unknown status,
        // which exists treats as absent, so an unreadable path is reported as missing.
        fs::file_status st = fs::status(path, ec);
        if (!fs::exists(st)) throw LogMissing("The log file " + path + " does not exist.");
        // Reading a FIFO or a device could wait for ever.
        if (fs::is_directory(st)) throw LogError(path + " is a directory, not a log file.");
        if (!fs::is_regular_file(st)) throw LogError(path + " is a special file (a FIFO or a device), not a log file.");
        return readLogBytes(path);
    } catch (const LogError& e) {
        // A failure from these checks or from reading is printed here once, so callers only turn
        // nullopt into status 2.
        std::cerr << "pennant-calc: " << e.what() << '\n';
        return std::nullopt;
    }
}

// The order in which the window, run here, would write BetDate: that of
// the environment's locale.
DateOrder systemDateOrder() {
    // An empty name adopts the environment's LC_TIME, and D_FMT then gives its date format;
    // LC_TIME goes back to C afterwards so that later formatting is unchanged.
    const char* name = std::setlocale(LC_TIME, "");
    DateOrder order = dateOrderOf(name ? name : "C", nl_langinfo(D_FMT));
    std::setlocale(LC_TIME, "C");
    return order;
}

// --stats: the log's figures over the dates asked for.
int showStats(const cli::Options& o) {
    DateOrder order = systemDateOrder();
    // An end left out, or given empty, stays open.
    auto readEnd = [order](const char* option, const std::optional<std::string>& text,
                           std::optional<std::chrono::year_month_day>& end) {
        // An end given as blanks only counts as absent; the function returns false only after the
        // error has been printed.
        if (!text || trimBlanks(*text).empty()) return true;
        end = readLogDate(*text, order);
        if (end) return true;
        bool dayFirst = order == DateOrder::DayFirst;
        std::cerr << "pennant-calc: " << option << " is not a date: " << *text << " (write it as "
                  << (dayFirst ? "day/month/year, such as 31/12/2026" : "month/day/year, such as 12/31/2026") << ")\n";
        return false;
    };
    DateRange range;
    // Both ends are checked before the log is read, so a bad date fails without touching the file.
    if (!readEnd("--from", o.from, range.from) || !readEnd("--to", o.to, range.to)) return 2;
    std::optional<std::string> bytes = logBytes(*o.log);
    if (!bytes) return 2;
    try {
        LogStats stats = logStats(*bytes, order, range);
        std::cout << (o.json ? logStatsJson(stats) : logStatsTable(stats));
    } catch (const CalcFailure&) {
        std::cerr << "pennant-calc: the log holds an amount too large to count\n";
        return 2;
    }
    return 0;
}

// --log: the log as the viewer shows it, or as it prints. Never creates or
// changes the file.
int showLog(const cli::Options& o) {
    if (o.stats) return showStats(o);
    std::optional<std::string> read = logBytes(*o.log);
    if (!read) return 2;
    const std::string& bytes = *read;
    Dyn opening = o.openingBalance ? Dyn(*o.openingBalance) : Dyn(0.0);
    if (o.report) {
        std::optional<PrintDocument> report;
        try {
            // logReport gives nullopt when the log has no bets, which is reported below rather
            // than printed as an empty report.
            report = logReport(recordsOf(bytes), *o.log, opening);
        } catch (const CalcFailure&) {
            std::cerr << "pennant-calc: the log holds an amount too large to print\n";
            return 2;
        }
        if (!report) {
            std::cerr << "This Log contains no bets.\n";
            return 2;
        }
        printLines(*report);
        return 0;
    }
    // --json takes precedence over --csv, and the table is used when neither is given.
    LogTextForm form = o.json ? LogTextForm::Json : o.csv ? LogTextForm::Csv : LogTextForm::Table;
    writeLogText(bytes, opening, form, [](std::string_view piece) {
        // Writes each piece with its explicit size, so pieces are streamed as they come and not
        // treated as C strings.
        std::cout.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    });
    return 0;
}

int run(const cli::Options& o) {
    if (o.log) return showLog(o);
    Project project;
    cli::CliPlatform platform;
    FrmMain m(project, platform);
    m.loadDefaults();
    // With no rate given the tax rate is 9; a given rate is kept as its text in Dyn and shown in
    // Label[57].
    project.TaxRate = o.taxRate.empty() ? Dyn(9.0) : Dyn(o.taxRate);
    project.ExactOdds = o.exactOdds;
    project.DecimalOdds = o.decimalOdds;
    m.Label[57] = project.TaxRate.text();
    // The counter is cleared after the defaults load, so the check at the end sees only errors
    // from this bet.
    m.inputErrorsShown = 0;
    if (o.slip) {
        // The window's own Open, with the file dialog answering the slip.
        m.setCheck1(o.taxOnStake);
        platform.fileAnswer = *o.slip;
        mnuOpen_Click(m);
        // INPUT ERROR messages are left to the error count at the end; the first message of any
        // other kind is printed and stops the run with status 2.
        for (const MessageRequest& message : platform.messages) {
            if (message.title == "INPUT ERROR") continue;
            std::cerr << "pennant-calc: " << message.text << '\n';
            return 2;
        }
    } else {
        priceBet(m, o);
    }
    if (o.report) {
        std::optional<PrintDocument> report = calcReport(m);
        if (!report) {
            std::cerr << "You must select a Bet first!\n";
            return 2;
        }
        printLines(*report);
    } else {
        std::cout << (o.json ? cli::calcJson(m) : cli::calcTable(m));
    }
    // The table or JSON has already been printed; input errors still make the exit status 1.
    if (m.inputErrorsShown) {
        std::cerr << inputErrorText("\n") << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The program name in argv[0] is left out of the arguments.
    std::vector<std::string> args(argv + 1, argv + argc);
    cli::Options options;
    try {
        options = cli::parse(args);
    } catch (const cli::UsageError& e) {
        // A usage error prints its message and the usage text, then exits with status 2, as the
        // other failures do.
        std::cerr << "pennant-calc: " << e.message << "\n\n" << cli::kUsage;
        return 2;
    }
    if (options.help) {
        std::cout << cli::kUsage;
        return 0;
    }
    return run(options);
}
