/*
 * Converts between the main window's rows and a SlipRecord, and connects the two slip menu
 * commands to a file. mnuSaveas_Click formats slipOf's record and replaces the chosen file.
 * mnuOpen_Click reads and parses the file, may offer decimal odds, then hands the slip to
 * applySlip. Both commands share CommonDialog1 through chooseSlipFile, so the name last chosen by
 * one is offered by the other.
 */
#include "app/slip_commands.h"

#include "app/main_commands.h"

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
        const SelectionRow& row = m.row[r];
        s.names[r] = row.name;
        s.odds[r] = row.odds;
        // A reader of the 35 values sees a placed row as lost.
        bool placed = row.result == Result::Placed;
        // optionFor's number is 1-based, matching applySlip's options[n - 1], so it is shifted to
        // an index. A placed row sets its Lose option and records placed separately.
        s.options[FrmMain::optionFor(r, placed ? Result::Lose : row.result) - 1] = true;
        s.placed[r] = placed;
        s.deductions[r] = FrmMain::deductionText(row.deduction);
        s.deadHeats[r] = FrmMain::deadHeatText(row.deadHeat);
    }
    s.stake = Dyn(m.Combo8);
    // Each-way terms set one of the two eachWay flags, EachWay4 first. Other terms set the flag at
    // the terms value's own index, which applySlip clicks back as option 19 + n.
    if (isEachWay(m.terms))
        s.eachWay[m.terms == Terms::EachWay4 ? 0 : 1] = true;
    else
        s.terms[static_cast<int>(m.terms)] = true;
    s.betType = m.Combo7;
    return s;
}

void applySlip(FrmMain& m, const SlipRecord& slip) {
    for (int r = 0; r < kRows; ++r) m.row[r].name = slip.names[r];
    // Cleared first, so no values from the earlier bet remain while the stake, bet type and odds
    // are set.
    for (auto& row : m.row) row.deduction = 0, row.deadHeat.reset();
    m.setCombo8(slip.stake.text());
    m.setCombo7(slip.betType);
    // Odds are typed after the bet type is set. The option clicks that follow set results, then
    // terms, then each-way.
    for (int r = 0; r < kRows; ++r) m.typeOdds(r, slip.odds[r]);
    for (int n = 1; n <= 18; ++n)
        if (slip.options[n - 1]) m.clickOption(n);
    for (int n = 0; n < 3; ++n)
        if (slip.terms[n]) m.clickOption(19 + n);
    for (int n = 0; n < 2; ++n)
        if (slip.eachWay[n]) m.clickOption(22 + n);
    bool placedLeft = false;
    // This pass must follow the terms clicks, since whether Placed is kept depends on the final
    // m.terms.
    for (int r = 0; r < kRows; ++r) {
        // Placed only counts under each-way terms.
        if (slip.placed[r] && isEachWay(m.terms)) m.row[r].result = Result::Placed;
        // A row left Placed under terms that are not each-way becomes Lose, which also forces the
        // recalculation below.
        if (!isEachWay(m.terms) && m.row[r].result == Result::Placed) m.row[r].result = Result::Lose, placedLeft = true;
        m.row[r].deduction = readDeduction(slip.deductions[r]).value_or(0);
        readDeadHeat(slip.deadHeats[r], m.row[r].deadHeat);
    }
    if (slip.usesLongForm() || placedLeft) m.Main();
}

void mnuSaveas_Click(FrmMain& m) {
    // A slip holds no amounts, but its odds must be ones the window accepts.
    if (!m.confirmTypedOdds()) return;
    if (!chooseSlipFile(m, FileDialogKind::SaveAs)) return;
    // A bare name from the dialog resolves to the program directory, not the current directory.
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
    // Asked before applySlip, so a Yes turns decimal odds on before the odds are typed into the
    // rows.
    offerDecimalOdds(m, parsed.slip->odds);
    applySlip(m, *parsed.slip);
}

}  // namespace pennant
