/*
 * Carries out the log set-up window's commands on the shared Project. Every path that changes the
 * current log goes through openlog, which creates and counts the file, copies the count into both
 * LogRecordCount and BetsLoggedCount, then refreshes the status panels. openExistingLog and
 * confirmLogOptions call it inside a try, so a LogError becomes a message; openExistingLog then
 * also puts the previous LogFileName back. lastOpeningBalance must run after openlog, because it
 * reads the record numbered by the fresh LogRecordCount.
 */
#include "app/log_setup.h"

#include <cerrno>
#include <cmath>
#include <optional>

#include "base/numbers.h"
#include "base/text.h"
#include "log/log_file.h"
#include "settings/settings_file.h"

namespace pennant {
namespace {

constexpr const char* kWindowTitle = "Log Options";
constexpr const char* kDefaultLog = "DEFAULT.BSL";

void tell(FrmMain& m, const std::string& text) {
    m.platform.messageBox({text, kWindowTitle, Icon::Exclamation, Buttons::Ok});
}

// The opening balance an existing log was last written with: its last
// record's, by the leading number. Nothing when the log is empty or that
// record cannot be read; the balance then stays as it was.
std::optional<double> lastOpeningBalance(FrmMain& m, FileOps& ops) {
    Project& p = m.project;
    if (p.LogRecordCount < 1) return std::nullopt;
    try {
        // Reads record number LogRecordCount into the shared LogRec, which stays filled even if
        // its balance then proves unusable.
        p.LogRec = readRecord(p.logPath(), p.LogRecordCount, ops);
    } catch (const LogError&) {
        return std::nullopt;
    }
    double value = readLeading(trimBlanks(p.LogRec.LogOpeningBalance));
    // A non-finite result is refused, so it never replaces the opening balance.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

LogOptionsTexts logOptionsLoad(const Project& project) {
    return {project.LogFileName, project.OpeningBalance.text()};
}

void openlog(FrmMain& m, FileOps& ops) {
    Project& p = m.project;
    std::filesystem::path log = p.logPath();
    ensureLogExists(log, ops);
    std::int64_t count = countRecords(log, ops);

    // Both counts are set only after countRecords returns, so a throw leaves the project's counts
    // as they were.
    p.LogRecordCount = static_cast<int>(count);
    p.BetsLoggedCount = p.LogRecordCount;
    m.showLogPanels();
}

bool clearCurrentLog(FrmMain& m, FileOps& ops) {
    Answer a = m.platform.messageBox(
        {"Are sure sure you want to clear this log?", "Clear Current Log", Icon::Stop, Buttons::OkCancel});
    if (a != Answer::Ok) return false;

    Project& p = m.project;
    if (!ops.remove(p.logPath())) {
        // errno is copied at once, before any later call can overwrite it.
        int error = errno;
        // Clearing twice in a row finds no file: the log is as clear as asked.
        if (error != ENOENT) {
            tell(m, "The log \"" + p.logPath().string() + "\" could not be cleared (" + FileOps::describe(error) +
                        "). It still holds its bets.");
            return false;
        }
    }
    // Reached on success or on ENOENT. The status panel at index 2 is written directly, not
    // through showLogPanels.
    p.BetsLoggedCount = 0;
    m.StatusBar1[2] = "BETS LOGGED: 0";
    return true;
}

void prepareLogDialog(CommonDialog& dialog) {
    dialog.filterNames = {"All Files (*.*)", "Betting Log Files (*.bsl)"};
    // Patterns pair with filterNames by position. FilterIndex is 1-based, so 2 selects the *.bsl
    // entry.
    dialog.filterPatterns = {"*.* ", "*.bsl"};
    dialog.FilterIndex = 2;
}

void openExistingLog(FrmMain& m, CommonDialog& dialog, LogOptionsTexts& texts, FileOps& ops) {
    Project& p = m.project;
    prepareLogDialog(dialog);
    // On cancel the dialog keeps the name it chose last, which is then
    // taken again.
    m.platform.showFileDialog(dialog, FileDialogKind::Open);
    // An empty name, meaning nothing was ever chosen, falls back to DEFAULT.BSL.
    std::string chosen = dialog.FileName.empty() ? kDefaultLog : dialog.FileName;

    // previous is restored if openlog throws, so LogFileName never names a file that could not be
    // opened.
    std::string previous = p.LogFileName;
    p.LogFileName = chosen;
    try {
        openlog(m, ops);
    } catch (const LogError& e) {
        p.LogFileName = previous;
        tell(m, std::string(e.what()) + "\r\nThe current log is still " + previous + ".");
        return;
    }
    // Text1 changes only after the open succeeded.
    texts.Text1 = chosen;

    // When the log has no records or its last one is unreadable, OpeningBalance and Text2 keep
    // their values.
    if (std::optional<double> balance = lastOpeningBalance(m, ops)) {
        p.OpeningBalance = *balance;
        texts.Text2 = p.OpeningBalance.text();
    }
}

bool confirmLogOptions(FrmMain& m, LogOptionsTexts& texts, FileOps& ops) {
    Project& p = m.project;
    try {
        openlog(m, ops);
    } catch (const LogError& e) {
        tell(m, std::string(e.what()) + "\r\nNothing was saved.");
        return false;
    }
    // Twelve blanks count as an empty balance and are read as zero. Any other text goes to Dyn as
    // typed.
    if (texts.Text2 == std::string(12, ' ')) texts.Text2 = "0";
    p.OpeningBalance = Dyn(texts.Text2);
    // The log is already current when saving fails, so the failure is only shown and true is still
    // returned.
    if (auto error = saveSettings(p)) tell(m, *error);
    return true;
}

void viewerOpenFailed(FrmMain& m, const std::string& reason, FileOps& ops) {
    std::string text =
        "An error has occurred whilst opening the specified\r\n"
        "*.BSL file. Make sure you only specify valid *.BSL files.\r\n ";
    if (!reason.empty()) text += "\r\n" + reason;
    m.platform.messageBox({text, "Error, Opening BSL File", Icon::Stop, Buttons::Ok});
    Project& p = m.project;
    // The name is switched before counting, so the panels name DEFAULT.BSL. A failed count leaves
    // count at 0.
    p.LogFileName = kDefaultLog;
    std::int64_t count = 0;
    try {
        count = countRecords(p.logPath(), ops);
    } catch (const LogError&) {
        // Not there (yet): a log that holds no bets.
    }
    p.BetsLoggedCount = static_cast<int>(count);
    m.showLogPanels();
}

}  // namespace pennant
