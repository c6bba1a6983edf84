// frmMain on screen: a view of the main-window model. Each user event goes
// to the core handler of the same name; refresh() then copies the model into
// the widgets with their signals blocked, so that showing a value never
// counts as the user changing it.
#pragma once

#include <QMainWindow>
#include <array>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "app/frm_main.h"
#include "app/platform.h"
#include "app/project.h"
#include "ui/twips.h"
#include "ui/waiting_notice.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QStatusBar;
class QGroupBox;
class QWidget;
class QShortcut;
class QDialog;

namespace pennant {

class FrmMainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Window heights: 6960 twips with the status bar, 6570 without.
    static constexpr int kHeightWithStatusBar = toPixels(6960);
    static constexpr int kHeightWithoutStatusBar = toPixels(6570);
    // Wider than the classic 720 pixels, for the Rule 4 and dead-heat columns.
    static constexpr int kWidth = 860;

    // Builds the window. Nothing is read or shown until Form_Load().
    FrmMainWindow(const std::filesystem::path& programDir, Platform& platform, QWidget* parent = nullptr);
    ~FrmMainWindow() override;

    // Start-up: fills the window, reads the settings, counts the log, centres
    // the window on its screen and shows it.
    void Form_Load();

    // Copies the whole model into the widgets.
    void refresh();

    FrmMain& model() { return *model_; }
    Project& project() { return project_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    QWidget* buildTypeOfBet();
    QWidget* buildSelections();
    QWidget* buildTerms();
    QWidget* buildStake();
    QWidget* buildWinnings();
    QWidget* buildButtons();
    void buildStatusBar();
    QLabel* label(int number, const QString& caption = {});
    QLabel* valueLabel(int number);
    QComboBox* comboBox(const QString& name, int width);
    void connectOdds(int index);
    // A Rule 4 or dead-heat box of row `index`: a pick, or what was typed
    // once Enter or leaving the box confirms it, goes to `set`.
    QComboBox* rowEntryBox(const QString& name, int index, const QString& spokenName, const QStringList& items,
                           bool (FrmMain::*set)(int, const std::string&));
    void showOddsList();

    // Runs a core command under the guard and shows what it left in the model.
    template <class F>
    void run(F&& command);
    // Runs a handler under the guard (ui/guard.h).
    template <class F>
    void guard(F&& handler);
    void applyWindowHeight();
    void centreOnScreen();
    void shutdownOnce();

    // ---- menu and button commands ----
    void onTaxRate();
    void onStatusBar();
    void onExactOdds();
    void onDecimalOdds();
    void onContents();
    void onAbout();
    void onViewLog();
    void onSetupLog();
    void onAddToLog();
    void onUpdateLog();
    void onCancel();
    void onNew();
    void onOpen();
    void onSaveAs();
    void onPrint();
    void onExit();

    Project project_;
    Platform& platform_;
    std::unique_ptr<FrmMain> model_;
    bool shutDown_ = false;
    // Says so while a change waits for another copy of the program.
    WaitingNotice waitingNotice_{this};

    QComboBox* combo7_ = nullptr;
    QComboBox* combo8_ = nullptr;
    std::array<QComboBox*, kRows> odds_{};
    std::array<QLineEdit*, kRows> names_{};
    std::array<QRadioButton*, 30> option_{};      // Option1 .. Option29 by number
    std::array<QComboBox*, kRows> deductions_{};  // Combo3_0 .. Combo3_5: Rule 4
    std::array<QComboBox*, kRows> deadHeats_{};   // Combo4_0 .. Combo4_5
    bool decimalList_ = false;                    // the odds boxes list decimal odds
    QCheckBox* check1_ = nullptr;
    std::array<QLabel*, 80> labels_{};  // Label1 .. Label78 by number
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    QPushButton* command3_ = nullptr;
    QPushButton* command4_ = nullptr;
    QStatusBar* statusBar1_ = nullptr;
    std::array<QLabel*, 3> panels_{};
    QMenu* mnuFile_ = nullptr;
    QMenu* mnuOptions_ = nullptr;
    QMenu* mnuH_ = nullptr;
    QAction* menustatus_ = nullptr;
    QAction* mnuExact_ = nullptr;
    QAction* mnuDecimal_ = nullptr;
    std::vector<std::pair<QShortcut*, QPushButton*>> shortcuts_;  // Enter, Esc
    QDialog* logOptions_ = nullptr;                               // frmLogOptions: created on first use and kept
};

}  // namespace pennant
