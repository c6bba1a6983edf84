/*
 * Turns the program's argument words into an Options value, or throws UsageError with a message
 * for the first thing it rejects. parse walks the words once, setting flags and option values and
 * collecting every other word as a positional word. Only after that walk does it check how the
 * chosen options combine. It then resolves the bet type and hands each remaining word to
 * parseSelection. The checks return early in a fixed order (help, then log, then slip), so no
 * later check sees a mode an earlier return has already settled.
 */
#include "cli/options.h"

#include "base/numbers.h"
#include "base/text.h"

namespace pennant::cli {

// Adjacent literals join into one string, so each piece carries its own newline.
const char* const kUsage =
    "usage: pennant-calc [--json] [--stake TEXT] [--place 4|5 | --each-way 4|5] [--tax-rate TEXT]\n"
    "                    [--tax-on-winnings] [--exact-odds] [--decimal-odds] BET-TYPE [RESULT:ODDS ...]\n"
    "       pennant-calc [options] --slip FILE\n"
    "       pennant-calc [options] --report BET-TYPE [RESULT:ODDS ...]\n"
    "       pennant-calc --log FILE [--opening-balance TEXT] [--json | --csv | --report]\n"
    "       pennant-calc --log FILE --stats [--json] [--from DATE] [--to DATE]\n"
    "\n"
    "Prices a bet as the Pennant95 window does and prints the stake and the winnings.\n"
    "  BET-TYPE             Single, Double, Treble, Four Fold, Five Fold, Six Fold, Trixie,\n"
    "                       Yankee, Lucky 15, Canadian, Lucky 31, Heinz, Lucky 63 or Patent\n"
    "  RESULT:ODDS          one per selection, rows 1 to 6: W (won, or placed under --place),\n"
    "                       P (placed, each way only), L (lost) or N (non-runner), then the odds\n"
    "                       as typed, e.g. W:5/2 L:EVENS N:; a Rule 4 deduction and a dead heat\n"
    "                       may follow: W:5/2:r4=25:dh=1/2\n"
    "  --stake TEXT         stake per bet (default 1.00)\n"
    "  --place 4|5          place terms at 1/4 or 1/5 of the odds (default: to win)\n"
    "  --each-way 4|5       each way, the place part at 1/4 or 1/5 of the odds\n"
    "  --exact-odds         take the odds exactly, not rounded to two decimals\n"
    "  --decimal-odds       read odds such as 3.5 as decimal odds\n"
    "  --tax-rate TEXT      betting tax in percent (default 9)\n"
    "  --tax-on-winnings    deduct the tax from the returns instead of paying it on the stake\n"
    "  --json               one JSON object instead of the table\n"
    "  --slip FILE          price the bet of a bet-slip file instead of BET-TYPE\n"
    "  --report             the calculation (or the log) as it is printed\n"
    "  --log FILE           show a bet log as the log viewer does\n"
    "  --opening-balance T  the log's opening balance (default 0)\n"
    "  --csv                the log's rows as CSV\n"
    "  --stats              the log's figures: bets, strike rate, staked, returned, profit,\n"
    "                       return on stake, biggest win, runs; per bet type and month\n"
    "  --from DATE          with --stats: only bets on or after DATE, written as the log\n"
    "                       writes dates (11/12/2026, or month first where the locale is)\n"
    "  --to DATE            with --stats: only bets on or before DATE\n"
    "  --help               this text\n"
    "Exit status: 0 priced, 1 the odds were not understood (INPUT ERROR), 2 usage or file error.\n";

namespace {

// RESULT:ODDS, then optional ":r4=PENCE" and ":dh=M/N" read from the end
// of the word only, so odds may hold a colon of their own.
Selection parseSelection(const std::string& arg) {
    // The first colon splits the result letter from the rest, so the letter is everything before
    // it: "WW:5/2" gives the letter "WW" and is rejected below.
    std::size_t colon = arg.find(':');
    if (colon == std::string::npos) throw UsageError{"selection without a colon: " + arg};
    std::string letter = arg.substr(0, colon);
    Selection s;
    // Each result letter is taken in either case, as the bet type is.
    if (letter == "W" || letter == "w") {
        s.result = Result::Win;
    } else if (letter == "P" || letter == "p") {
        s.result = Result::Placed;
    } else if (letter == "L" || letter == "l") {
        s.result = Result::Lose;
    } else if (letter == "N" || letter == "n") {
        s.result = Result::NR;
    } else {
        throw UsageError{"unknown result '" + letter + "' (use W, P, L or N): " + arg};
    }
    // rest starts as the odds plus any suffixes, and the loop peels suffixes off its end: for
    // "W:5/2:r4=25:dh=1/2" it takes dh=1/2, then r4=25, and leaves "5/2" as the odds.
    std::string rest = arg.substr(colon + 1);
    bool seenR4 = false, seenDh = false;
    for (;;) {
        std::size_t at = rest.rfind(':');
        if (at == std::string::npos) break;
        std::string suffix = rest.substr(at + 1);
        // A dead heat is taken only as the last suffix. Once an r4 has been read from the end, a
        // dh before it is no longer a suffix, and it stays inside the odds text. Each kind is
        // taken once, so a second copy also stops the loop.
        if (suffix.rfind("dh=", 0) == 0 && !seenDh && !seenR4) {
            // readDeadHeat accepts an empty text by clearing the value, so the null test is what
            // makes a bare "dh=" an error.
            if (!readDeadHeat(suffix.substr(3), s.deadHeat) || !s.deadHeat)
                throw UsageError{"a dead heat is dh=M/N in single figures, M less than N: " + arg};
            seenDh = true;
        } else if (suffix.rfind("r4=", 0) == 0 && !seenR4) {
            std::optional<int> pence = readDeduction(suffix.substr(3));
            // readDeduction gives 0 for an empty text, and treating 0 as failure makes a bare
            // "r4=" an error rather than no deduction.
            if (!pence || !*pence) throw UsageError{"a Rule 4 deduction is r4=5, 10, ... 90: " + arg};
            s.deduction = *pence;
            seenR4 = true;
        } else {
            // Any other tail ends the peeling and stays part of the odds: "W:5:2" keeps "5:2" as
            // its odds.
            break;
        }
        // Cutting off the suffix and its colon lets the next pass look at the colon before it.
        rest.resize(at);
    }
    // The odds are kept as typed and are not checked here.
    s.odds = rest;
    return s;
}

// An empty tax rate passes with no checks.
void checkTaxRate(const std::string& text) {
    if (text.empty()) return;
    auto v = readWhole(text);
    if (!v) throw UsageError{"the tax rate is not a number: " + text};
    if (!taxRateInRange(*v)) throw UsageError{"the tax rate must be below 100: " + text};
    if (*v < 0) throw UsageError{"the tax rate cannot be negative: " + text};
}

}  // namespace

// Options may come in any order, and a repeated option keeps its last value. The exception is
// --place and --each-way, which together may appear only once.
Options parse(const std::vector<std::string>& args) {
    Options o;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!isValidUtf8(a)) throw UsageError{"an argument is not valid UTF-8"};
        // value returns the next word and advances i past it, so the loop's own increment then
        // moves to the word after. A value that looks like an option, as in "--stake --json", is
        // still taken as the value.
        auto value = [&](const char* name) -> std::string {
            if (i + 1 >= args.size()) throw UsageError{std::string(name) + " needs a value"};
            if (!isValidUtf8(args[i + 1])) throw UsageError{"an argument is not valid UTF-8"};
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--csv") {
            o.csv = true;
        } else if (a == "--report") {
            o.report = true;
        } else if (a == "--stake") {
            o.stake = value("--stake");
        } else if (a == "--place" || a == "--each-way") {
            std::string p = value(a.c_str());
            if (p != "4" && p != "5") throw UsageError{a + " takes 4 or 5"};
            if (o.terms != Terms::ToWin) throw UsageError{"choose one of --place and --each-way"};
            bool four = p == "4";
            o.terms = a == "--place" ? (four ? Terms::Place4 : Terms::Place5)
                                     : (four ? Terms::EachWay4 : Terms::EachWay5);
        } else if (a == "--exact-odds") {
            o.exactOdds = true;
        } else if (a == "--decimal-odds") {
            o.decimalOdds = true;
        } else if (a == "--tax-rate") {
            o.taxRate = value("--tax-rate");
            // The tax rate is checked as soon as it is read, so a bad value throws even when
            // --help also appears.
            checkTaxRate(o.taxRate);
        } else if (a == "--tax-on-winnings") {
            // The default pays tax on the stake; this flag clears taxOnStake.
            o.taxOnStake = false;
        } else if (a == "--slip") {
            o.slip = value("--slip");
        } else if (a == "--log") {
            o.log = value("--log");
        } else if (a == "--opening-balance") {
            o.openingBalance = value("--opening-balance");
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--from") {
            o.from = value("--from");
        } else if (a == "--to") {
            o.to = value("--to");
        } else if (a == "--") {
            // Every word after "--" is positional, even one that starts with dashes.
            positional.insert(positional.end(), args.begin() + static_cast<long>(i) + 1, args.end());
            break;
        } else if (a.size() > 2 && a.rfind("--", 0) == 0) {
            throw UsageError{"unknown option " + a};
        } else {
            positional.push_back(a);
        }
    }
    // --help skips every combination check, so it wins over any mix of options.
    if (o.help) return o;
    // The three bools add as integers, so the sum counts how many output forms were asked for.
    if (o.json + o.csv + o.report > 1) throw UsageError{"choose one of --json, --csv and --report"};
    // --from and --to need --stats, and --stats needs --log, so together these checks tie a date
    // range to a log.
    if (o.stats) {
        if (!o.log) throw UsageError{"--stats works with --log"};
        if (o.csv || o.report) throw UsageError{"--stats prints a table, or JSON with --json"};
        if (o.openingBalance) throw UsageError{"--stats takes no opening balance"};
    } else if (o.from || o.to) {
        throw UsageError{"--from and --to work with --stats"};
    }
    // Log mode returns before the --csv and --opening-balance checks below, which is why those two
    // options are accepted only with --log.
    if (o.log) {
        if (!positional.empty()) throw UsageError{"--log takes no bet type or selections"};
        return o;
    }
    if (o.csv) throw UsageError{"--csv works with --log"};
    if (o.openingBalance) throw UsageError{"--opening-balance works with --log"};
    // A slip supplies its own bet, so positional words are refused; the stake, terms and tax
    // options stay in Options.
    if (o.slip) {
        if (!positional.empty()) throw UsageError{"--slip takes no bet type or selections"};
        return o;
    }
    if (positional.empty()) throw UsageError{"no bet type given"};
    // A script's mistake is told, not priced as nothing; letter case does
    // not matter, as in the window.
    const BetType* type = findBetTypeIgnoringCase(positional[0]);
    if (!type) throw UsageError{"unknown bet type \"" + positional[0] + "\""};
    o.betType = type->name;
    // Only a stake that readWhole reads as a number is tested for its sign.
    if (std::optional<double> stake = readWhole(o.stake); stake && *stake < 0)
        throw UsageError{"the stake cannot be negative: " + o.stake};
    // Seven words are the bet type plus six selections, one per row. The count is not compared
    // with the bet type's own number of rows here.
    if (positional.size() > 7) throw UsageError{"at most six selections"};
    // Selections are parsed in order, so the first bad word is the one reported.
    for (std::size_t i = 1; i < positional.size(); ++i) o.selections.push_back(parseSelection(positional[i]));
    // A placed result needs each-way terms, the only terms with a place part; under --place a W
    // row already means placed.
    for (const Selection& s : o.selections)
        if (s.result == Result::Placed && !isEachWay(o.terms))
            throw UsageError{"P (placed) needs --each-way; under --place terms W means placed"};
    return o;
}

}  // namespace pennant::cli
