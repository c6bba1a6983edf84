#include "app/main_commands.h"

#include "base/text.h"
#include "engine/odds.h"
#include "log/log_file.h"
#include "settings/settings_file.h"

namespace pennant {
namespace {

void showMessage(FrmMain& m, const std::string& text, const std::string& title = "") {
    m.platform.messageBox({text, title, Icon::None, Buttons::Ok});
}

// A failed save must not end the command: the value stays in force for
// this run, and the user learns it will not be remembered.
void saveAndTell(FrmMain& m) {
    if (auto error = saveSettings(m.project))
        m.platform.messageBox({*error, "Pennant95", Icon::Exclamation, Buttons::Ok});
}

// Records in the current log; a log that is not there yet holds none. A
// path that is no log at all is said at once, not when a bet is added.
int currentLogCount(FrmMain& m) {
    try {
        return static_cast<int>(countRecords(m.project.logPath()));
    } catch (const LogRefused& e) {
        m.platform.messageBox({e.what(), "Pennant95", Icon::Exclamation, Buttons::Ok});
        return 0;
    } catch (const LogError&) {
        return 0;
    }
}

}  // namespace

void Form_Load(FrmMain& m) {
    Project& p = m.project;
    m.loadDefaults();
    // The status bar is shown unless the settings say otherwise.
    p.StatusBarFlag = "True";
    std::optional<std::string> failure;
    bool loaded = loadSettings(p, &failure);
    if (failure) {
        p.settingsUnreadable = true;
        m.platform.messageBox({"The settings file " + (p.programDir / SettingsFileName).string() +
                                   " could not be read (" + *failure +
                                   "). The program starts with its own settings and will not overwrite that file.",
                               "Pennant95", Icon::Exclamation, Buttons::Ok});
    }
    // A failed load leaves the project untouched; the log falls back.
    if (!loaded) {
        p.LogFileName = "DEFAULT.BSL";
        p.OpeningBalance = 0.0;
    }
    m.Label[57] = p.TaxRate.text();
    m.statusBarShown = p.StatusBarFlag == "True";
    // The odds boxes start at evens in the form the settings ask for.
    for (SelectionRow& r : m.row) r.odds = m.evensText();
    p.LogRecordCount = currentLogCount(m);
    p.BetsLoggedCount = p.LogRecordCount;
    m.showLogPanels();
}

void mnuTaxRate_Click(FrmMain& m) {
    Project& p = m.project;
    std::optional<std::string> answer =
        m.platform.inputBox("Enter the current Tax rate: %", "Pennant95", p.TaxRate.text());
    if (!answer) return;
    std::optional<double> rate = readTaxRate(*answer);
    if (answer->empty()) {
        // The rate shown, the tax charged and the file must agree.
        p.TaxRate = 9.0;
    } else if (!rate || *rate < 0) {
        showMessage(m, "Invalid number");
        p.TaxRate = 0.0;
    } else {
        p.TaxRate = Dyn(*answer);
    }
    m.Label[57] = p.TaxRate.text();
    saveAndTell(m);
    m.stake();
    m.Main();
}

void menustatus_Click(FrmMain& m) {
    m.statusBarShown = !m.statusBarShown;
    m.project.StatusBarFlag = m.statusBarShown ? "True" : "False";
    saveAndTell(m);
}

void mnuExact_Click(FrmMain& m) {
    m.project.ExactOdds = !m.project.ExactOdds;
    saveAndTell(m);
    m.Main();
}

void mnuDecimal_Click(FrmMain& m) {
    bool on = !m.project.DecimalOdds;
    m.project.DecimalOdds = on;
    for (SelectionRow& r : m.row) {
        std::string other = on ? decimalOf(r.odds) : fractionOf(r.odds);
        if (!other.empty()) r.odds = other;
    }
    saveAndTell(m);
}

void offerDecimalOdds(FrmMain& m, const std::array<std::string, kRows>& odds) {
    if (m.project.DecimalOdds) return;
    // Only digits with a point tell of decimal odds; a whole number could be either.
    auto decimal = [](std::string_view t) { return isDecimalText(t) && t.find('.') != std::string_view::npos; };
    bool any = false;
    for (const std::string& o : odds) any = any || decimal(trimBlanks(o));
    if (!any) return;
    if (m.platform.messageBox({"This bet has decimal odds. Turn Decimal Odds on?", "Pennant95", Icon::None,
                               Buttons::YesNo}) != Answer::Yes)
        return;
    m.project.DecimalOdds = true;
    saveAndTell(m);
}

void mnuContents_Click(FrmMain& m) {
    if (!m.platform.showHelp())
        m.platform.messageBox(
            {"The help file Pennant.hlp could not be found.", "Pennant95", Icon::Exclamation, Buttons::Ok});
}

void shutdown(FrmMain& m) {
    m.platform.closeHelp();
}

}  // namespace pennant
