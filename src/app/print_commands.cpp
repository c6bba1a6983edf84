#include "app/print_commands.h"

#include "log/log_file.h"
#include "print/log_report.h"

namespace pennant {

CalcSheet calcSheet(const FrmMain& m) {
    CalcSheet s;
    s.betType = m.Combo7;
    s.terms = m.terms;
    s.bets = m.Label[52];
    s.stakePerBet = m.Combo8;
    s.stake = m.Label[55];
    s.taxOnStake = m.Check1;
    s.taxRate = m.Label[57];
    s.stakeTax = m.Label[59];
    s.totalStake = m.Label[61];
    // The rows of the chosen bet type; a text that names no bet type has none.
    const BetType* type = findBetType(m.Combo7);
    for (int k = 0; k < (type ? type->rows : 0); ++k)
        s.selections.push_back({m.row[k].name, m.row[k].result, m.row[k].odds, m.row[k].deduction, m.row[k].deadHeat});
    s.winPart = m.Label[70];
    s.placePart = m.Label[71];
    s.total = m.Label[45];
    s.winningsTax = m.Label[47];
    s.payout = m.Label[49];
    return s;
}

void mnuPrint_Click(FrmMain& m) {
    // The page shows the amounts of exactly the bet it describes.
    if (m.Combo7 != "Select Bet" && (!m.confirmTypedOdds() || !m.priceAfresh())) return;
    std::optional<PrintDocument> doc = calcReport(m);
    if (!doc) {
        m.platform.messageBox({"You must select a Bet first!", "Print Error", Icon::Exclamation, Buttons::Ok});
        return;
    }
    // Without this the user would take a failed job for a printed page.
    if (!m.platform.print(*doc))
        m.platform.messageBox({"The calculation could not be printed. Check that a printer is available.",
                               "Print Error", Icon::Exclamation, Buttons::Ok});
}


void printLog(Project& project, Platform& platform, const std::vector<LogRecord>& records) {
    project.LogRecordCount = static_cast<int>(records.size());
    auto fail = [&](const std::string& text) {
        platform.messageBox({text, "Print Log Error", Icon::Exclamation, Buttons::Ok});
    };
    if (records.empty()) return fail("This Log contains no bets.");
    project.LogRec = records.back();
    shortenPlaceholders(project.LogRec);
    std::optional<PrintDocument> doc;
    try {
        doc = logReport(records, project.LogFileName, project.OpeningBalance);
    } catch (const CalcFailure&) {
        // An amount beyond any number would have no balance to print.
        return fail("This Log holds an amount too large to print.");
    }
    if (!platform.print(*doc)) fail("The log could not be printed. Check that a printer is available.");
}

void printCurrentLog(Project& project, Platform& platform, FileOps& ops) {
    std::vector<LogRecord> records;
    try {
        ensureLogExists(project.logPath(), ops);
        records = readAllRecords(project.logPath(), ops);
    } catch (const LogError& e) {
        platform.messageBox({e.what(), "Print Log Error", Icon::Exclamation, Buttons::Ok});
        return;
    }
    printLog(project, platform, records);
}

}  // namespace pennant
