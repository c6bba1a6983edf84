#include "app/log_edit.h"

#include <cmath>
#include <optional>
#include <system_error>

#include "app/log_add.h"
#include "app/main_commands.h"
#include "base/numbers.h"
#include "base/text.h"
#include "log/log_file.h"
#include "log/log_results.h"

namespace pennant {
namespace {

namespace fs = std::filesystem;

fs::path absoluteLog(const fs::path& p) {
    std::error_code ec;
    fs::path a = fs::absolute(p, ec);
    return (ec ? p : a).lexically_normal();
}

bool sameFile(const fs::path& current, const fs::path& remembered) {
    if (remembered.empty()) return false;
    fs::path a = absoluteLog(current);
    if (a == remembered) return true;
    std::error_code ec;
    return fs::equivalent(a, remembered, ec);
}

void tell(FrmMain& m, const std::string& text, const char* title) {
    m.platform.messageBox({text, title, Icon::Exclamation, Buttons::Ok});
}

// Record r's stored bytes now; nullopt when the log or the record is gone.
// Throws LogError when the log is there but cannot be read.
std::optional<std::string> currentRecord(const fs::path& log, int r, FileOps& ops) {
    try {
        if (r < 1 || countRecords(log, ops) < r) return std::nullopt;
        return readRecordBytes(log, r, ops);
    } catch (const LogMissing&) {
        return std::nullopt;
    }
}

PickOutcome deleteLine(const LogViewerState& viewer, FrmMain& m, int r, FileOps& ops) {
    Project& p = m.project;
    const char* changedText =
        "The log has changed since it was shown, so the line was not deleted.\r\n"
        "The log is shown afresh: pick the line again.";
    if (!sameFile(p.logPath(), viewer.file())) {
        tell(m, changedText, "Delete Line");
        return PickOutcome::Refill;
    }
    std::optional<fs::path> movedAside;
    try {
        // Only the bet the user picked: checked under the log's lock, so
        // another copy's change cannot shift the lines in between.
        movedAside = deleteRecord(viewer.file(), r, viewer.recordBytes(r), ops);
    } catch (const LogChanged&) {
        tell(m, changedText, "Delete Line");
        return PickOutcome::Refill;
    } catch (const LogMissing&) {
        tell(m, changedText, "Delete Line");
        return PickOutcome::Refill;
    } catch (const LogError& e) {
        tell(m, e.what(), "Delete Line");  // it says the line was not deleted, and why
        return PickOutcome::Refill;
    }
    if (movedAside) tell(m, movedText(scratchPathFor(viewer.file()), *movedAside), "Delete Line");
    recountLog(m, p.BetsLoggedCount - 1, ops);
    return PickOutcome::Deleted;
}

PickOutcome editLine(const LogViewerState& viewer, FrmMain& m, int r, FileOps& ops) {
    Project& p = m.project;
    bool unchanged;
    try {
        unchanged = viewer.stillShows(p, r, ops);
    } catch (const LogError& e) {
        tell(m, std::string("The line was not taken into the main window.\r\n") + e.what(), "Edit Line");
        return PickOutcome::Refill;
    }
    if (!unchanged) {
        tell(m,
             "The log has changed since it was shown, so the line was not taken into the main window.\r\n"
             "The log is shown afresh: pick the line again.",
             "Edit Line");
        return PickOutcome::Refill;
    }
    // UPDATE LOG could never write the bet back.
    try {
        checkLogWritable(viewer.file(), ops);
    } catch (const LogError& e) {
        tell(m, std::string("The line was not taken into the main window.\r\n") + e.what(), "Edit Line");
        return PickOutcome::Refill;
    }
    std::string bytes(viewer.recordBytes(r));
    p.LogRec = LogRecord::fromBytes(bytes);
    putRecordInWindow(m, p.LogRec);
    m.editState = true;
    p.PickedRecordNumber = r;
    p.PickedRecordBytes = bytes;
    p.PickedLogPath = viewer.file();
    return PickOutcome::Edited;
}

}  // namespace

void LogViewerState::fill(Project& project, FileOps& ops) {
    file_ = absoluteLog(project.logPath());
    bytes_.clear();
    grid_ = LogGrid();
    ensureLogExists(file_, ops);
    bytes_ = readLogBytes(file_, ops);
    std::size_t count = static_cast<std::size_t>(recordsInLength(static_cast<std::int64_t>(bytes_.size())));
    bytes_.resize(count * kLogRecordLength, ' ');

    std::vector<LogRecord> records = recordsOf(bytes_);
    grid_ = buildLogGrid(records, project.OpeningBalance);

    project.LogRecordCount = static_cast<int>(count);
    if (!grid_.rows.empty()) project.LogRec = std::move(records[grid_.rows.size() - 1]);
}

std::string_view LogViewerState::recordBytes(int r) const {
    if (r < 1 || static_cast<std::size_t>(r) * kLogRecordLength > bytes_.size()) return {};
    return std::string_view(bytes_).substr(static_cast<std::size_t>(r - 1) * kLogRecordLength, kLogRecordLength);
}

bool LogViewerState::stillShows(const Project& project, int r, FileOps& ops) const {
    if (r < 1 || r > recordCount() || !sameFile(project.logPath(), file_)) return false;
    auto current = currentRecord(file_, r, ops);
    return current && *current == recordBytes(r);
}

PickOutcome pickAction(const LogViewerState& viewer, FrmMain& m, int row, const std::string& pickMode, FileOps& ops) {
    m.project.PickedRecordNumber = row;
    if (row < 1 || row > viewer.recordCount() + 1) return PickOutcome::Ignored;
    if (row == viewer.recordCount() + 1) {
        m.platform.messageBox({"No you can't edit/delete this line!", "No Can Do", Icon::Information, Buttons::Ok});
        return PickOutcome::NoCanDo;
    }
    // No scratch file is removed here: one left behind may be the only copy
    // of a log, and a delete never needs to.
    if (pickMode == "delete") return deleteLine(viewer, m, row, ops);
    if (pickMode == "edit") return editLine(viewer, m, row, ops);
    return PickOutcome::Ignored;
}

void putRecordInWindow(FrmMain& m, const LogRecord& rec) {
    std::array<std::string, kRows> odds;
    for (int i = 0; i < kRows; ++i) odds[i] = std::string(trimBlanks(rec.SelOdds[i]));
    offerDecimalOdds(m, odds);
    // Terms the program does not know leave the window's own.
    if (std::optional<Terms> terms = readBetTerms(trimBlanks(rec.BetTerms))) m.clickOption(FrmMain::optionFor(*terms));
    m.setCheck1(readLeading(rec.TaxPaid) == 1);
    m.setCombo7(std::string(trimBlanks(rec.BetType)));
    double stake = readLeading(rec.StakePerBet);
    m.setCombo8(std::isfinite(stake) ? shortestForm(stake) : std::string(trimBlanks(rec.StakePerBet)));
    for (int i = 0; i < kRows; ++i) m.row[i].name = rec.SelName[i];
    for (int i = 0; i < kRows; ++i) m.typeOdds(i, std::string(trimBlanks(rec.SelOdds[i])));

    // The logged results, so the window recalculates with the record's odds
    // and shows the bet as it was logged. Rows the bet type does not show
    // stay on Lose: a hidden winner would be priced.
    const BetType* type = findBetType(m.Combo7);
    int shown = type ? type->rows : 0;
    for (int i = 0; i < kRows; ++i) {
        auto logged = i < shown ? readResultField(trimBlanks(rec.SelResult[i])) : std::nullopt;
        m.row[i].deduction = logged ? logged->deduction : 0;
        m.row[i].deadHeat = logged ? logged->deadHeat : std::nullopt;
        Result result = Result::Lose;
        if (logged) {
            switch (logged->letter) {
                case 'W':
                    result = Result::Win;
                    break;
                case 'N':
                    result = Result::NR;
                    break;
                // Placed under each-way terms; under place terms the first button means placed.
                case 'P':
                    result = isEachWay(m.terms) ? Result::Placed : Result::Win;
                    break;
                default:
                    break;
            }
        }
        m.clickOption(FrmMain::optionFor(i, result));
    }
}

void Command3_Click(FrmMain& m, FileOps& ops) {
    // The record holds the amounts of exactly the bet it describes.
    if (!m.confirmTypedOdds() || !m.priceAfresh()) return;
    Project& p = m.project;
    const char* changedText =
        "The logged bet has changed or is gone since it was taken into this window, so it was not "
        "written back.\r\nPress CANCEL to leave the edit.";
    if (!sameFile(p.logPath(), p.PickedLogPath)) {
        tell(m, changedText, "Update Log");
        return;
    }

    LogRecord rec = LogRecord::fromBytes(p.PickedRecordBytes);
    fillLogRec(m, rec);
    try {
        // Written only over the bet taken into the window, checked under the
        // log's lock.
        replaceRecord(p.PickedLogPath, p.PickedRecordNumber, p.PickedRecordBytes, rec, ops);
    } catch (const LogChanged&) {
        tell(m, changedText, "Update Log");
        return;
    } catch (const LogMissing&) {
        tell(m, changedText, "Update Log");
        return;
    } catch (const LogUnsettled& e) {
        tell(m,
             std::string("The bet may have been written back in whole or in part; check the log before trying "
                         "again.\r\n") +
                 e.what(),
             "Update Log");
        return;
    } catch (const LogError& e) {
        tell(m, std::string("The bet was not written back to the log.\r\n") + e.what(), "Update Log");
        return;
    }
    p.LogRec = rec;
    p.PickedRecordBytes.clear();
    m.editState = false;
    recountLog(m, p.BetsLoggedCount, ops);
    // The bet on the window is the one in the log.
    m.StatusBar1[0] = "DATA LOGGED: YES";
    m.loggedInputs = m.inputs();
}

}  // namespace pennant
