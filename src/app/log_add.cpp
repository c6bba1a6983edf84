/*
 * Fills a copy of the project's last LogRec from the main window and appends it to the log.
 * mnuAdd_Click first confirms typed odds and prices the bet afresh, so the record carries that
 * bet's amounts. Only after a successful append does it update the project's record, counts,
 * status bar and logged inputs. fillLogRec is shared with UPDATE LOG, and betDate falls back to a
 * digits-only local date.
 */
#include "app/log_add.h"

#include <cstdio>
#include <ctime>

#include "base/numbers.h"
#include "base/text.h"
#include "log/log_file.h"
#include "log/log_results.h"

namespace pennant {
namespace {

std::chrono::year_month_day localToday() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // tm_year counts years since 1900 and tm_mon counts months from 0, hence the offsets below.
    localtime_r(&now, &local);
    return {std::chrono::year{local.tm_year + 1900}, std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
            std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

void addFailed(FrmMain& m, const std::string& text) {
    // Each failed append shows this box and returns at once, so the project and status bar keep
    // their previous state.
    m.platform.messageBox({text, "Add to Log", Icon::Exclamation, Buttons::Ok});
}

}  // namespace

std::string numericDate(std::chrono::year_month_day day) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d", static_cast<unsigned>(day.day()),
                  static_cast<unsigned>(day.month()), static_cast<int>(day.year()));
    return buf;
}

std::string betDate(Platform& platform) {
    std::string date = platform.shortDate();
    // An empty optional means the date cannot be stored as Windows-1252, so the numeric date is
    // used instead.
    auto stored = utf8ToCp1252(date);
    // A date longer than the field would lose its end, and the year with it.
    if (!date.empty() && stored && stored->size() <= LogRecord::kBetDate) return date;
    return numericDate(localToday());
}

void fillLogRec(const FrmMain& m, LogRecord& rec) {
    if (const BetType* type = findBetType(m.Combo7)) {
        // 200 per shown selection, e.g. a type with 4 rows gives "800"; names of rows beyond the
        // type keep whatever rec already held.
        rec.setRowHeight(std::to_string(200 * type->rows));
        for (int i = 0; i < type->rows; ++i) rec.setSelName(i, m.row[i].name);
    }
    rec.setBetDate(betDate(m.platform));
    rec.setBetType(m.Combo7);
    rec.setBetTerms(betTermsText(m.terms));
    rec.setStakePerBet(m.Combo8);
    rec.setTotalStake(m.Label[61]);
    for (int i = 0; i < kRows; ++i) {
        rec.setSelResult(i, resultField(m.row[i].result, m.terms, m.row[i].deduction, m.row[i].deadHeat));
        rec.setSelOdds(i, m.row[i].odds);
    }
    rec.setPayout(m.Label[49].empty() ? "0" : m.Label[49]);
    rec.setTaxPaid(m.Check1 ? "1" : "0");
    rec.setLogOpeningBalance(m.project.OpeningBalance.text());
    for (int i = 0; i < kRows; ++i)
        if (rec.SelName[i] == LogRecord::blanks(LogRecord::kSelName))
            rec.setSelName(i, "Selection " + std::to_string(i + 1));
}

void recountLog(FrmMain& m, int otherwise, FileOps& ops) {
    Project& p = m.project;
    try {
        // If the file cannot be counted, the caller's figure is shown instead.
        p.BetsLoggedCount = static_cast<int>(countRecords(p.logPath(), ops));
    } catch (const LogError&) {
        p.BetsLoggedCount = otherwise;
    }
    m.StatusBar1[2] = "BETS LOGGED: " + signForm(p.BetsLoggedCount);
}

void mnuAdd_Click(FrmMain& m, FileOps& ops) {
    // A text that names no bet type has no selection count to log by.
    if (!findBetType(m.Combo7)) return;
    // A repeat only when the last action logged and nothing on the window has changed since.
    bool again = m.StatusBar1[0] == "DATA LOGGED: YES" && m.loggedInputs == m.inputs();
    if (again && m.platform.messageBox({"This bet is already in the log. Add it again?", "Pennant95", Icon::None,
                                        Buttons::YesNo}) != Answer::Yes)
        return;
    // The record holds the amounts of exactly the bet it describes.
    if (!m.confirmTypedOdds() || !m.priceAfresh()) return;
    Project& p = m.project;
    // A copy, so fields fillLogRec leaves alone carry over and a failed append leaves p.LogRec
    // untouched.
    LogRecord rec = p.LogRec;
    fillLogRec(m, rec);
    std::int64_t number = 0;
    try {
        number = appendRecord(p.logPath(), rec, ops);
    } catch (const LogFull&) {
        addFailed(m,
                  "This log already holds 32,765 bets, the most a log can hold.\r\n"
                  "The bet was not added. Start a new log in Setup Log.");
        return;
    } catch (const LogUnsettled& e) {
        addFailed(m, std::string("The bet may have been added; check the log before adding it again.\r\n") + e.what());
        return;
    } catch (const LogError& e) {
        addFailed(m, std::string("The bet was not added to the log.\r\n") + e.what());
        return;
    }

    p.LogRec = rec;
    // LogRecordCount is one below the returned number, which is also the fallback count; a return
    // of 5 gives 4 and 5.
    p.LogRecordCount = static_cast<int>(number - 1);
    recountLog(m, static_cast<int>(number), ops);
    m.StatusBar1[0] = "DATA LOGGED: YES";
    // Remembered so the next Add can tell a duplicate of this bet.
    m.loggedInputs = m.inputs();
}

}  // namespace pennant
