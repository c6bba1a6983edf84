// The main window as data: every control the calculation reads or writes,
// the engine state, and the handlers of bet entry. The Qt window shows this
// model and forwards each user event to the handler of the same name.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/dyn.h"
#include "base/numbers.h"
#include "app/project.h"
#include "engine/bet_types.h"
#include "engine/pricing.h"
#include "app/platform.h"

namespace pennant {

struct SelectionRow {
    std::string name;            // Text1 .. Text6
    std::string odds = "EVENS";  // Combo1(0) .. Combo1(5)
    Result result = Result::Lose;
    bool shown = false;          // name box, odds box and result buttons
    // Odds typed and not yet confirmed: by Enter, by leaving the box, or by
    // any recalculation.
    bool oddsTyped = false;
    int deduction = 0;                  // Combo3: Rule 4, pence in the pound (0: none)
    std::optional<DeadHeat> deadHeat;   // Combo4
};

// The inputs of a bet as the window shows them: what makes one logged bet
// the same as another.
struct BetInputs {
    std::string betType, stake;
    Terms terms = Terms::ToWin;
    bool taxOnStake = true;
    std::array<std::string, kRows> names, odds;
    std::array<Result, kRows> results{};
    std::array<int, kRows> deductions{};
    std::array<std::optional<DeadHeat>, kRows> deadHeats{};
    friend bool operator==(const BetInputs&, const BetInputs&) = default;
};

class FrmMain {
public:
    FrmMain(Project& project, Platform& platform);

    // ---- controls ----
    std::string Combo7 = "Select Bet";
    std::string Combo8 = "Stake";
    bool Check1 = true;
    Terms terms = Terms::ToWin;
    std::array<SelectionRow, kRows> row;
    // Captions by control number: Label[37] is Label37.
    std::array<std::string, 80> Label;
    std::array<std::string, 3> StatusBar1 = {"DATA LOGGED: NO", "LOGFILE:", "BETS LOGGED:"};
    bool statusBarShown = true;  // StatusBar1 visible, menustatus checked
    bool editState = false;      // UPDATE LOG and CANCEL shown, menus disabled
    CommonDialog CommonDialog1;

    // Label46/Label47 ("-TAX") and Label59 are shown by Check1's state.
    bool taxOnWinningsShown() const { return !Check1; }

    // ---- engine state ----
    int winners = 0;
    std::array<Dyn, kRows> odds;  // odds1 .. odds6: text, then factor
    double placefraction = 1;
    Money unitstake;
    // The factors before Rule 4 and dead heats, for the Lucky bonus's test.
    std::array<double, kRows> plainFactors{};
    int inputErrorsShown = 0;  // how often the input error was shown
    int typeBets = 0;          // the bet type's own count; Label52 doubles it each way

    // The commands that log, print or save a bet first confirm typed odds
    // (false when that ends in the input error) ...
    bool confirmTypedOdds();
    // ... and those that log or print price it afresh from what the window
    // shows, so they never use amounts of another bet (false on the input
    // error).
    bool priceAfresh();

    BetInputs inputs() const;
    // What start-up, New and the input error put in the odds boxes: "EVENS",
    // or "2.00" while decimal odds are on.
    std::string evensText() const;
    // The inputs of the bet last added to the log or written back to it.
    std::optional<BetInputs> loggedInputs;

    // ---- a user's changes: each sets the control and runs its event ----
    void setCombo7(const std::string& text);  // Combo7_Change when it differs
    void setCombo8(const std::string& text);  // Combo8_Change when it differs
    void pickOdds(int index, const std::string& text);  // Combo1_Click
    void typeOdds(int index, const std::string& text);  // typing runs nothing
    void pressKeyInOdds(int index, int keyCode);          // Combo1_KeyPress
    void leaveOdds(int index);                            // Combo1_LostFocus
    void clickOption(int number);                         // Option1 .. Option29
    void setCheck1(bool ticked);                          // Check1_Click when it differs

    static int optionFor(int rowIndex, Result result) {
        if (result == Result::Placed) return 24 + rowIndex;  // Option24 .. Option29
        return rowIndex * 3 + (result == Result::Win ? 1 : result == Result::Lose ? 2 : 3);
    }
    static int optionFor(Terms terms) { return 19 + static_cast<int>(terms); }  // Option19 .. Option23

    // A Rule 4 deduction or a dead heat chosen or confirmed in row `index`
    // (Combo3, Combo4). Any text that is neither empty nor a valid value
    // is explained and the row keeps what it had; false then.
    bool setDeduction(int index, const std::string& text);
    bool setDeadHeat(int index, const std::string& text);
    // The texts the boxes show.
    static std::string deductionText(int pence) { return pence ? std::to_string(pence) : std::string(); }
    static std::string deadHeatText(const std::optional<DeadHeat>& deadHeat);

    // ---- handlers ----
    void Combo7_Change();
    void Combo8_Change();
    void Combo1_Click(int index);
    void Combo1_KeyPress(int index, int keyCode);
    // Leaving an odds box confirms what was typed there, as Enter does.
    void Combo1_LostFocus(int index);
    void Option_Click(int number);
    void Check1_Click();
    void mnuNew_Click();
    void Command4_Click();

    // ---- the engine ----
    void Main();
    void stake();
    void resetwinnings();
    void formatwinnings();
    void wintax();
    void wsingle();
    void wdouble();
    void wtreble();
    void wfour();
    void wfive();
    void wsix();
    void wtrixie();
    void wyankee();
    void wcanadian();
    void wheinz();
    void wlucky15();
    void wlucky31();
    void wlucky63();
    void wpatent();

    // Label52: the bet type's count, twice that under each-way terms.
    void showBets();

    void rd(int rowNumber);  // rd2 .. rd6
    void cl(int rowNumber);  // cl2 .. cl6

    // Start-up steps that fill the window before the settings are read:
    // odds "EVENS", the stake "1.00" with its recalculation, tax rate 9.
    void loadDefaults();
    // "LOGNAME: ..." and "BETS LOGGED: ..." from the project's log values.
    void showLogPanels();

    Project& project;
    Platform& platform;

private:
    void inputError();
    // The bet on the window as the pure pricing core takes it.
    Bet currentBet(BetKind kind) const;
    void priceAs(BetKind kind);
    // Writes a pricing into the result labels, then formatwinnings and wintax.
    void showPricing(const Pricing& pricing);

    // Algorithms 1 to 4 for one part of the bet: the rows whose results
    // `counts` takes become the counted selections, their odds factors at
    // `fraction`, with each row's Rule 4 and, where `decides` takes the
    // row's result, its dead heat. Leaves the engine state for the part.
    template <class Counts, class Decides>
    Bet scanPart(Counts counts, double fraction, Decides decides);
    // The win part and the place part, priced and shown as one.
    bool eachWayBets_ = false;  // whether Label52 counts both parts
};

// The message of the input error, its lines joined by `lineBreak` (the
// message box takes CR LF; a terminal wants LF).
std::string inputErrorText(std::string_view lineBreak = "\r\n");

}  // namespace pennant
