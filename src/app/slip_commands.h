// The main window's slip commands: Save As and Open, and the hand-over
// between the window's inputs and a slip.
#pragma once

#include "app/frm_main.h"
#include "slips/slip_file.h"

namespace pennant {

// The inputs as the window shows them now.
SlipRecord slipOf(const FrmMain& m);

// Puts the slip into the window through the controls' own behaviour: names,
// stake, bet type, odds, then each option that is set, in order.
void applySlip(FrmMain& m, const SlipRecord& slip);

void mnuSaveas_Click(FrmMain& m);
// Changes nothing unless the whole file is a usable slip.
void mnuOpen_Click(FrmMain& m);

}  // namespace pennant
