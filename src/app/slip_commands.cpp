#include "app/slip_commands.h"

#include "base/file_replace.h"

namespace pennant {
namespace {

void showProblem(FrmMain& m, const std::string& text) {
    m.platform.messageBox({text, "Pennant95", Icon::Exclamation, Buttons::Ok});
}

// The slip dialog as both commands prepare it; it keeps the name chosen
// last by either of them.
bool chooseSlipFile(FrmMain& m, FileDialogKind kind) {
    CommonDialog& d = m.CommonDialog1;
    d.filterNames = {"All Files (*.*)", "Betting Slip Files (*.slp)"};
    d.filterPatterns = {"*.* ", "*.slp"};
    d.FilterIndex = 2;
    return m.platform.showFileDialog(d, kind);
}

}  // namespace

SlipRecord slipOf(const FrmMain& m) {
    SlipRecord s;
    for (int r = 0; r < kRows; ++r) {
        s.names[r] = m.row[r].name;
        s.odds[r] = m.row[r].odds;
        s.options[FrmMain::optionFor(r, m.row[r].result) - 1] = true;
    }
    s.stake = Dyn(m.Combo8);
    s.terms[m.terms == Terms::ToWin ? 0 : m.terms == Terms::Place4 ? 1 : 2] = true;
    s.betType = m.Combo7;
    return s;
}

void applySlip(FrmMain& m, const SlipRecord& slip) {
    for (int r = 0; r < kRows; ++r) m.row[r].name = slip.names[r];
    m.setCombo8(slip.stake.text());
    m.setCombo7(slip.betType);
    for (int r = 0; r < kRows; ++r) m.typeOdds(r, slip.odds[r]);
    for (int n = 1; n <= 18; ++n)
        if (slip.options[n - 1]) m.clickOption(n);
    for (int n = 0; n < 3; ++n)
        if (slip.terms[n]) m.clickOption(19 + n);
}

void mnuSaveas_Click(FrmMain& m) {
    // A slip holds no amounts, but its odds must be ones the window accepts.
    if (!m.confirmTypedOdds()) return;
    if (!chooseSlipFile(m, FileDialogKind::SaveAs)) return;
    std::filesystem::path path = m.project.resolve(m.CommonDialog1.FileName);
    if (auto error = replaceFile(path, formatSlip(slipOf(m))))
        showProblem(m, "The betting slip could not be saved to " + path.string() + ": " + *error + ".");
}

void mnuOpen_Click(FrmMain& m) {
    if (!chooseSlipFile(m, FileDialogKind::Open)) return;
    std::filesystem::path path = m.project.resolve(m.CommonDialog1.FileName);
    std::optional<std::string> bytes = readFileBytes(path);
    if (!bytes) {
        showProblem(m, "The betting slip " + path.string() +
                           " could not be opened: the file does not exist or cannot be read.");
        return;
    }
    ParsedSlip parsed = parseSlip(*bytes);
    if (!parsed.slip) {
        showProblem(m, "The betting slip " + path.string() + " could not be opened: " + parsed.problem + ".");
        return;
    }
    applySlip(m, *parsed.slip);
}

}  // namespace pennant
