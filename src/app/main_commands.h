// The main window's own commands: start-up, the tax rate, the status bar,
// help and shutdown.
#pragma once

#include "app/frm_main.h"

namespace pennant {

// Fills the window, reads the settings and counts the current log.
void Form_Load(FrmMain& m);
// Asks for the tax rate, shows and saves it, and recalculates.
void mnuTaxRate_Click(FrmMain& m);
// Shows or hides the status bar and saves the choice.
void menustatus_Click(FrmMain& m);
// Takes the odds exactly, or rounded to two decimals again; saves the
// choice and recalculates.
void mnuExact_Click(FrmMain& m);
// Lists and reads odds as decimal odds, or as fractions again: every odds
// box that holds a listed value is rewritten in the other form (the price
// stays), and the choice is saved.
void mnuDecimal_Click(FrmMain& m);
// Before a slip or a logged bet is put into the window: odds written as
// decimals (digits with one point) while decimal odds are off bring the
// question whether to turn them on; Yes turns them on and saves.
void offerDecimalOdds(FrmMain& m, const std::array<std::string, kRows>& odds);
void mnuContents_Click(FrmMain& m);
// Closes the help viewer this program opened.
void shutdown(FrmMain& m);

}  // namespace pennant
