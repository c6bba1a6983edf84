/*
 * Builds the main betting window in code: bet type, selection rows, terms, stake, winnings,
 * buttons, menus and status bar, each control given a numbered object name. Every user action
 * reaches the FrmMain model through run, which guards the command and then calls refresh; refresh
 * copies the model back into the widgets under signal blockers, so writing a value does not fire
 * its handler again. labels_ and option_ are indexed by the same numbers the model uses, so label
 * n shows m.Label[n]. While a logged bet is edited, refresh swaps Exit and Add to Log for UPDATE
 * LOG and CANCEL, turns on their Enter and Esc shortcuts and disables every menu.
 */
#include "ui/frm_main_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>
#include <utility>

#include "app/log_add.h"
#include "app/log_edit.h"
#include "app/main_commands.h"
#include "app/print_commands.h"
#include "app/slip_commands.h"
#include "engine/odds.h"
#include "ui/cp1252_validator.h"
#include "ui/frm_about.h"
#include "ui/frm_log.h"
#include "ui/frm_log_options.h"
#include "ui/guard.h"
#include "ui/pennant_icon.h"
#include "ui/pick_box.h"
#include "ui/spoken_names.h"
#include "ui/status_panel.h"

namespace pennant {
namespace {

// Column widths of a selection row, shared by the headings above the rows.
constexpr int kNumberWidth = 14;
constexpr int kNameWidth = 128;
constexpr int kEntryWidth = 50;  // the Rule 4 and dead-heat boxes
constexpr int kOddsWidth = 78;
constexpr int kResultWidth = 38;
constexpr int kValueWidth = 64;  // amounts in the Stake and Winnings frames
constexpr int kCountWidth = 30;  // counts of bets

QString qt(const std::string& s) {
    return QString::fromStdString(s);
}

// name("Label", 7) gives "Label7".
QString name(const char* prefix, int number) {
    return QString::fromLatin1(prefix) + QString::number(number);
}

// What a screen reader says for the kinds of multiple, Singles to Six Folds.
const char* const kKindNames[] = {"Singles", "Doubles", "Trebles", "Four folds", "Five folds", "Six folds"};

QString spoken(const char* kind, const char* what) {
    return QString::fromLatin1(kind) + QLatin1Char(' ') + QString::fromLatin1(what);
}

// row is zero-based, so row 0 gives "Selection 1 name".
QString selection(int row, const char* what) {
    return QStringLiteral("Selection %1 %2").arg(row + 1).arg(QLatin1String(what));
}

// Compares first so an unchanged label is not set again.
void setTextIfChanged(QLabel* label, const std::string& text) {
    QString t = qt(text);
    if (label->text() != t) label->setText(t);
}

void setTextIfChanged(QLineEdit* edit, const std::string& text) {
    QString t = qt(text);
    if (edit->text() != t) {
        // No signal from the edit reaches its listeners while the model's text is written back.
        const QSignalBlocker block(edit);
        edit->setText(t);
    }
}

// A hidden control keeps its place, so rows and columns never shift.
void keepPlaceWhenHidden(QWidget* w) {
    // The layout keeps a hidden widget's space only with this flag set in its own size policy.
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

// A caption beside an option button or the check box is part of it: a
// click on "To Win" or "Tax Paid @" is a click on its button.
class CaptionClick : public QObject {
public:
    // Parented to its caption, so the filter is deleted along with it.
    explicit CaptionClick(QLabel* caption) : QObject(caption) { caption->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the release acts; false lets every other event go on to the caption as usual.
        if (event->type() != QEvent::MouseButtonRelease) return false;
        auto* caption = static_cast<QLabel*>(watched);
        auto* button = qobject_cast<QAbstractButton*>(caption->buddy());
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Passes on releases of other buttons, releases dragged off the caption, and captions
        // whose button is hidden or disabled.
        if (!button || mouse->button() != Qt::LeftButton || !caption->rect().contains(mouse->position().toPoint()) ||
            !button->isVisible() || !button->isEnabled())
            return false;
        button->setFocus(Qt::MouseFocusReason);
        // click() fires the button's clicked and toggled signals, so the same handlers run as for
        // a click on the button; true keeps the release from the caption.
        button->click();
        return true;
    }
};

QGroupBox* frame(QWidget* parent, int number, const QString& caption) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name("Frame", number));
    return box;
}

}  // namespace

FrmMainWindow::FrmMainWindow(const std::filesystem::path& programDir, Platform& platform, QWidget* parent)
    : QMainWindow(parent), platform_(platform) {
    project_.programDir = programDir;
    // programDir must be set before the model is built on project_.
    model_ = std::make_unique<FrmMain>(project_, platform_);

    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Pennant95"));
    setWindowIcon(pennantIcon());

    buildMenus();
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(6, 4, 6, 4);
    columns->setSpacing(6);
    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(buildTypeOfBet());
    left->addWidget(buildSelections());
    left->addWidget(buildTerms());
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->addWidget(buildStake());
    right->addWidget(buildWinnings());
    right->addStretch(1);
    right->addWidget(buildButtons());
    columns->addLayout(left, 0);
    // The right column takes any spare width; the left keeps its natural width.
    columns->addLayout(right, 1);
    setCentralWidget(central);
    buildStatusBar();

    // refresh fills the widgets from the model, and the height that follows depends on the model's
    // statusBarShown.
    refresh();
    applyWindowHeight();
}

FrmMainWindow::~FrmMainWindow() {
    // Covers a window destroyed without closeEvent; shutdownOnce's flag keeps a second shutdown
    // from running after close.
    shutdownOnce();
    // The widgets outlive the model: closing the window takes the focus
    // from a box, whose handlers must not reach the model then.
    for (auto* box : findChildren<PickBox*>()) box->disconnect(this);
}

// ---- building ----

QLabel* FrmMainWindow::label(int number, const QString& caption) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(name("Label", number));
    // Recording the label here is what lets refresh write m.Label[number] into it, so each number
    // is used once.
    labels_[number] = l;
    return l;
}

// A label showing a value the engine writes: right-aligned in a sunken field.
QLabel* FrmMainWindow::valueLabel(int number) {
    QLabel* l = label(number);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    l->setBackgroundRole(QPalette::Base);
    l->setForegroundRole(QPalette::Text);  // the field's own text colour, on light and dark desktops
    l->setAutoFillBackground(true);
    l->setMinimumWidth(kValueWidth);
    l->setContentsMargins(3, 1, 3, 1);
    keepPlaceWhenHidden(l);
    return l;
}

QComboBox* FrmMainWindow::comboBox(const QString& objectName, int width) {
    // A PickBox handed out as a QComboBox; callers cast it back to reach its typed, picked, left
    // and enterPressed signals.
    auto* box = new PickBox(this);
    box->setObjectName(objectName);
    box->setFixedWidth(width);
    box->setValidator(new Cp1252Validator(box));
    keepPlaceWhenHidden(box);
    return box;
}

void FrmMainWindow::buildMenus() {
    auto add = [this](QMenu* menu, const char* objectName, const QString& caption, void (FrmMainWindow::*slot)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(objectName));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    mnuFile_ = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile_->setObjectName(QStringLiteral("mnuFile"));
    // The usual keys of a desktop program; each works only while its item
    // is enabled, so none leads away from a bet being edited. There is no
    // plain Save: Ctrl+S saves as.
    add(mnuFile_, "mnuNew", QStringLiteral("&New"), &FrmMainWindow::onNew)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    add(mnuFile_, "mnuOpen", QStringLiteral("&Open"), &FrmMainWindow::onOpen)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    add(mnuFile_, "mnuSaveas", QStringLiteral("Save &As"), &FrmMainWindow::onSaveAs)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFile_->addSeparator();
    add(mnuFile_, "mnuPrint", QStringLiteral("&Print"), &FrmMainWindow::onPrint)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuFile_->addSeparator();
    add(mnuFile_, "mnuExit", QStringLiteral("E&xit"), &FrmMainWindow::onExit)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    mnuOptions_ = menuBar()->addMenu(QStringLiteral("&Options"));
    mnuOptions_->setObjectName(QStringLiteral("mnuOptions"));
    add(mnuOptions_, "mnuTaxRate", QStringLiteral("&Tax Rate"), &FrmMainWindow::onTaxRate);
    mnuOptions_->addSeparator();
    menustatus_ = add(mnuOptions_, "menustatus", QStringLiteral("Stat&us Bar"), &FrmMainWindow::onStatusBar);
    menustatus_->setCheckable(true);
    // Starts ticked; refresh later matches it to the model's statusBarShown.
    menustatus_->setChecked(true);
    mnuExact_ = add(mnuOptions_, "mnuExact", QStringLiteral("E&xact Odds"), &FrmMainWindow::onExactOdds);
    mnuExact_->setCheckable(true);
    mnuDecimal_ = add(mnuOptions_, "mnuDecimal", QStringLiteral("&Decimal Odds"), &FrmMainWindow::onDecimalOdds);
    mnuDecimal_->setCheckable(true);
    mnuOptions_->addSeparator();
    add(mnuOptions_, "mnuAdd", QStringLiteral("Add to &Log"), &FrmMainWindow::onAddToLog)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    add(mnuOptions_, "mnuView", QStringLiteral("&View Log"), &FrmMainWindow::onViewLog);
    add(mnuOptions_, "mnuSL", QStringLiteral("Setup Lo&g"), &FrmMainWindow::onSetupLog);

    mnuH_ = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuH_->setObjectName(QStringLiteral("mnuH"));
    add(mnuH_, "mnuContents", QStringLiteral("&Contents"), &FrmMainWindow::onContents)
        ->setShortcut(QKeySequence(Qt::Key_F1));
    mnuH_->addSeparator();
    add(mnuH_, "mnuAbout", QStringLiteral("&About"), &FrmMainWindow::onAbout);
}

QWidget* FrmMainWindow::buildTypeOfBet() {
    QGroupBox* box = frame(this, 2, QStringLiteral("Type of Bet"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);

    combo7_ = comboBox(QStringLiteral("Combo7"), 124);
    nameDropDown(combo7_, QStringLiteral("Bet type"));
    for (const BetType& type : betTypes()) combo7_->addItem(QString::fromLatin1(type.name));
    grid->addWidget(combo7_, 0, 0, 1, 3);

    // The composition: Singles, Doubles, Trebles over Four Fold, Five Fold, Six Fold.
    for (int i = 0; i < 6; ++i) {
        // Two rows of three: i = 4 gives row 2, column 3, with its count in column 4; columns 2
        // and 5 are 10-pixel gaps and column 8 takes the stretch.
        int r = 1 + i / 3, c = (i % 3) * 3;
        grid->addWidget(label(11 + i), r, c);
        // Captions are labels 11 to 16 and their counts labels 17 to 22.
        QLabel* count = valueLabel(17 + i);
        nameValueField(count, spoken(kKindNames[i], "in the bet"));
        count->setFixedWidth(kCountWidth);
        grid->addWidget(count, r, c + 1);
        if (i % 3 < 2) grid->setColumnMinimumWidth(c + 2, 10);
    }
    grid->setColumnStretch(8, 1);

    auto* c7 = static_cast<PickBox*>(combo7_);
    connect(c7, &PickBox::typed, this,
            [this](const QString& text) { run([&] { model_->setCombo7(text.toStdString()); }); });
    // Picking the bet type shown already still resets the results, as a
    // pick always has.
    connect(c7, &PickBox::picked, this, [this](const QString& text) {
        run([&] {
            // Compares with the model's Combo7, not the box, since the box already shows the
            // picked text.
            if (text.toStdString() == model_->Combo7)
                model_->Combo7_Change();
            else
                model_->setCombo7(text.toStdString());
        });
    });
    return box;
}

QWidget* FrmMainWindow::buildSelections() {
    QGroupBox* box = frame(this, 1, QStringLiteral("Selections"));
    auto* rows = new QVBoxLayout(box);
    rows->setContentsMargins(6, 0, 6, 6);
    rows->setSpacing(4);

    auto* headings = new QHBoxLayout;
    headings->setSpacing(5);
    // Leaves 14 + 5 + 128 + 5 = 152 pixels, so the Odds heading stands over the odds boxes.
    headings->addSpacing(kNumberWidth + 5 + kNameWidth + 5);
    QLabel* oddsHeading = label(7);
    oddsHeading->setFixedWidth(kOddsWidth);
    oddsHeading->setAlignment(Qt::AlignCenter);
    headings->addWidget(oddsHeading);
    // Win, Place (each way only), Lose, N/R; then Rule 4 and dead heat.
    for (int n : {8, 76, 9, 10}) {
        QLabel* h = label(n);
        h->setFixedWidth(kResultWidth);
        h->setAlignment(Qt::AlignCenter);
        headings->addWidget(h);
    }
    for (int n : {77, 78}) {
        QLabel* h = label(n);
        h->setFixedWidth(kEntryWidth);
        h->setAlignment(Qt::AlignCenter);
        headings->addWidget(h);
    }
    headings->addStretch(1);
    rows->addLayout(headings);

    for (int r = 0; r < kRows; ++r) {
        auto* rowFrame = new QFrame(box);
        // Row frames are numbered Frame5 upward, after the named frames.
        rowFrame->setObjectName(name("Frame", 5 + r));
        auto* line = new QHBoxLayout(rowFrame);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(5);

        QLabel* number = label(1 + r);
        number->setFixedWidth(kNumberWidth);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(number);

        auto* text = new QLineEdit(rowFrame);
        text->setObjectName(name("Text", 1 + r));
        text->setFixedWidth(kNameWidth);
        text->setAccessibleName(selection(r, "name"));
        text->setValidator(new Cp1252Validator(text));
        keepPlaceWhenHidden(text);
        names_[r] = text;
        line->addWidget(text);
        // A name changes nothing else.
        connect(text, &QLineEdit::textEdited, this,
                [this, r](const QString& t) { guard([&] { model_->row[r].name = t.toStdString(); }); });

        // Odds boxes are named Combo1_0, Combo1_1 and so on by row.
        odds_[r] = comboBox(QStringLiteral("Combo1_%1").arg(r), kOddsWidth);
        nameDropDown(odds_[r], selection(r, "odds"));
        for (const char* o : kOddsList) odds_[r]->addItem(QString::fromLatin1(o));
        line->addWidget(odds_[r]);
        connectOdds(r);

        // One exclusive group per row, so each row holds a single result.
        auto* group = new QButtonGroup(rowFrame);
        group->setExclusive(true);
        for (Result result : {Result::Win, Result::Placed, Result::Lose, Result::NR}) {
            // optionFor turns a row and result into the option number that indexes option_ and
            // names the button.
            int n = FrmMain::optionFor(r, result);
            auto* cell = new QWidget(rowFrame);
            cell->setFixedWidth(kResultWidth);
            auto* centre = new QHBoxLayout(cell);
            centre->setContentsMargins(0, 0, 0, 0);
            auto* option = new QRadioButton(cell);
            option->setObjectName(name("Option", n));
            const char* spokenResult = result == Result::Win      ? "won"
                                       : result == Result::Placed ? "placed"
                                       : result == Result::Lose   ? "lost"
                                                                  : "non-runner";
            option->setAccessibleName(selection(r, spokenResult));
            keepPlaceWhenHidden(option);
            centre->addWidget(option, 0, Qt::AlignCenter);
            group->addButton(option);
            option_[n] = option;
            // Only the newly checked button acts; the one it unchecks also sends toggled(false),
            // which is ignored.
            connect(option, &QRadioButton::toggled, this, [this, n](bool on) {
                if (on) run([&] { model_->clickOption(n); });
            });
            line->addWidget(cell);
        }
        QStringList pence;
        // Rule 4 deductions 5 to 90 in steps of 5: 18 entries.
        for (int p = 5; p <= 90; p += 5) pence << QString::number(p);
        deductions_[r] = rowEntryBox(QStringLiteral("Combo3_%1").arg(r), r, selection(r, "Rule 4 deduction"), pence,
                                     &FrmMain::setDeduction);
        line->addWidget(deductions_[r]);
        deadHeats_[r] = rowEntryBox(QStringLiteral("Combo4_%1").arg(r), r, selection(r, "dead heat"),
                                    {"1/2", "1/3", "2/3", "1/4", "3/4"}, &FrmMain::setDeadHeat);
        line->addWidget(deadHeats_[r]);
        line->addStretch(1);
        rows->addWidget(rowFrame);
    }
    return box;
}

void FrmMainWindow::connectOdds(int index) {
    auto* box = static_cast<PickBox*>(odds_[index]);
    // Typed odds wait for Enter, for the focus to leave the box, or for any
    // other recalculation; a pick prices at once.
    connect(box, &PickBox::typed, this,
            [this, index](const QString& t) { guard([&] { model_->typeOdds(index, t.toStdString()); }); });
    connect(box, &PickBox::left, this, [this, index] {
        // Leaving the box prices only odds still waiting after typing, not a pick already priced.
        if (model_->row[index].oddsTyped) run([&] { model_->leaveOdds(index); });
    });
    connect(box, &PickBox::picked, this,
            [this, index](const QString& t) { run([&] { model_->pickOdds(index, t.toStdString()); }); });
    // 13 is the carriage-return key code, the same key as Enter.
    connect(box, &PickBox::enterPressed, this, [this, index] { run([&] { model_->pressKeyInOdds(index, 13); }); });
}

QComboBox* FrmMainWindow::rowEntryBox(const QString& objectName, int index, const QString& spokenName,
                                      const QStringList& items, bool (FrmMain::*set)(int, const std::string&)) {
    auto* box = static_cast<PickBox*>(comboBox(objectName, kEntryWidth));
    nameDropDown(box, spokenName);
    box->addItems(items);
    // The box starts empty rather than on its first entry.
    box->setEditText(QString());
    // Enter confirms the box, never UPDATE LOG.
    box->setOwnsEnter(true);
    // Sets the model through the given setter, then clears the typed flag so leaving the box later
    // does not apply the text again.
    auto apply = [this, box, index, set](const QString& text) {
        run([&] { (model_.get()->*set)(index, text.toStdString()); });
        box->setProperty("typed", false);
    };
    connect(box, &PickBox::picked, this, apply);
    // Typing only marks the box; the text is applied on Enter or when the focus leaves.
    connect(box, &PickBox::typed, this, [box] { box->setProperty("typed", true); });
    connect(box, &PickBox::enterPressed, this, [box, apply] { apply(box->currentText()); });
    connect(box, &PickBox::left, this, [box, apply] {
        if (box->property("typed").toBool()) apply(box->currentText());
    });
    return box;
}

QWidget* FrmMainWindow::buildTerms() {
    QGroupBox* box = frame(this, 11, QStringLiteral("&Bet"));
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(6, 0, 6, 4);
    line->setSpacing(4);
    auto* group = new QButtonGroup(box);
    // Label numbers of the captions for To Win and the two place terms, the first three options.
    const int captions[] = {50, 51, 69};
    const char* spokenTerms[] = {"To win", "Place at a quarter of the odds", "Place at a fifth of the odds",
                                 "Each way, placed at a quarter of the odds",
                                 "Each way, placed at a fifth of the odds"};
    for (int k = 0; k < 5; ++k) {
        // The terms options are numbers 19 to 23.
        int n = 19 + k;
        auto* option = new QRadioButton(box);
        option->setObjectName(name("Option", n));
        option_[n] = option;
        group->addButton(option);
        option->setAccessibleName(QString::fromLatin1(spokenTerms[k]));
        line->addWidget(option);
        if (k >= 3) {
            // The each-way buttons carry their captions themselves.
            option->setText(k == 3 ? QStringLiteral("EW(Pl. 1/4)") : QStringLiteral("EW(Pl. 1/5)"));
            // Puts a gap between the two each-way buttons.
            if (k == 3) line->addSpacing(10);
        } else {
            QLabel* caption = label(captions[k]);
            caption->setBuddy(option);
            // Makes a click on the caption act on its buddy button.
            new CaptionClick(caption);
            line->addWidget(caption);
            line->addSpacing(10);
        }
        connect(option, &QRadioButton::toggled, this, [this, n](bool on) {
            if (on) run([&] { model_->clickOption(n); });
        });
    }
    line->addStretch(1);
    return box;
}

QWidget* FrmMainWindow::buildStake() {
    QGroupBox* box = frame(this, 4, QStringLiteral("Stake"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);

    QLabel* bets = valueLabel(52);
    nameValueField(bets, QStringLiteral("Number of bets"));
    bets->setMinimumWidth(kCountWidth);
    grid->addWidget(bets, 0, 0);
    grid->addWidget(label(53), 0, 1);
    combo8_ = comboBox(QStringLiteral("Combo8"), 72);
    nameDropDown(combo8_, QStringLiteral("Stake per bet"));
    for (const char* s : kStakeList) combo8_->addItem(QString::fromLatin1(s));
    grid->addWidget(combo8_, 0, 2);
    QLabel* equals = label(54);
    equals->setAlignment(Qt::AlignCenter);
    grid->addWidget(equals, 0, 3);
    grid->addWidget(valueLabel(55), 0, 4);
    nameValueField(labels_[55], QStringLiteral("Stake"));

    check1_ = new QCheckBox(box);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setAccessibleName(QStringLiteral("Tax paid on stake"));
    grid->addWidget(check1_, 1, 0, Qt::AlignRight);
    QLabel* taxPaid = label(56);
    taxPaid->setBuddy(check1_);
    new CaptionClick(taxPaid);
    grid->addWidget(taxPaid, 1, 1);
    QLabel* rate = label(57);
    nameValueField(rate, QStringLiteral("Tax rate percent"));
    rate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(rate, 1, 2);
    grid->addWidget(label(58), 1, 3);
    grid->addWidget(valueLabel(59), 1, 4);
    nameValueField(labels_[59], QStringLiteral("Tax on stake"));

    grid->addWidget(label(60), 2, 0, 1, 4, Qt::AlignRight);
    grid->addWidget(valueLabel(61), 2, 4);
    nameValueField(labels_[61], QStringLiteral("Total stake"));
    grid->setColumnStretch(4, 1);

    auto* c8 = static_cast<PickBox*>(combo8_);
    connect(c8, &PickBox::typed, this, [this](const QString& t) { run([&] { model_->setCombo8(t.toStdString()); }); });
    connect(c8, &PickBox::picked, this, [this](const QString& t) {
        run([&] {
            if (t.toStdString() == model_->Combo8)
                model_->Combo8_Change();
            else
                model_->setCombo8(t.toStdString());
        });
    });
    // clicked, not toggled, so only a user's click reaches the model.
    connect(check1_, &QCheckBox::clicked, this, [this](bool ticked) { run([&] { model_->setCheck1(ticked); }); });
    return box;
}

QWidget* FrmMainWindow::buildWinnings() {
    QGroupBox* box = frame(this, 3, QStringLiteral("Winnings"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    for (int i = 0; i < 7; ++i) {
        grid->addWidget(label(23 + i), i, 0);
        QLabel* count = valueLabel(30 + i);
        count->setFixedWidth(kCountWidth + 6);  // room for "10%"
        grid->addWidget(count, i, 1);
        QLabel* amount = valueLabel(37 + i);
        grid->addWidget(amount, i, 2);
        // The seventh row is the bonus, named apart below.
        if (i < 6) {
            nameValueField(count, spoken(kKindNames[i], "bets"));
            nameValueField(amount, spoken(kKindNames[i], "return"));
        }
    }
    nameValueField(labels_[36], QStringLiteral("Bonus percentage"));
    nameValueField(labels_[43], QStringLiteral("Bonus"));
    // TOTAL, -TAX and PAYOUT: captions right-aligned against the amounts.
    const int totals[][2] = {{44, 45}, {46, 47}, {48, 49}};
    const char* spokenTotals[] = {"Total", "Tax on winnings", "Payout"};
    for (int i = 0; i < 3; ++i) {
        QLabel* caption = label(totals[i][0]);
        keepPlaceWhenHidden(caption);
        grid->addWidget(caption, 7 + i, 0, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
        QLabel* amount = valueLabel(totals[i][1]);
        nameValueField(amount, QString::fromLatin1(spokenTotals[i]));
        grid->addWidget(amount, 7 + i, 2);
    }
    // The two parts of an each-way bet, below the payout, shown only then.
    const int parts[][2] = {{72, 70}, {73, 71}};
    const char* spokenParts[] = {"Win part return", "Place part return"};
    for (int i = 0; i < 2; ++i) {
        grid->addWidget(label(parts[i][0]), 10 + i, 0, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
        QLabel* amount = valueLabel(parts[i][1]);
        nameValueField(amount, QString::fromLatin1(spokenParts[i]));
        grid->addWidget(amount, 10 + i, 2);
    }
    // The payout caption and amount are shown in bold.
    QFont bold = labels_[49]->font();
    bold.setBold(true);
    labels_[48]->setFont(bold);
    labels_[49]->setFont(bold);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 2);
    return box;
}

QWidget* FrmMainWindow::buildButtons() {
    auto* bar = new QWidget(this);
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    auto button = [this, line](const char* objectName, const QString& caption, void (FrmMainWindow::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(objectName));
        // Enter presses the button that has the focus, as Space does.
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, slot);
        line->addWidget(b);
        return b;
    };
    line->addStretch(1);
    command2_ = button("Command2", QStringLiteral("Add to &Log"), &FrmMainWindow::onAddToLog);
    command1_ = button("Command1", QStringLiteral("E&xit"), &FrmMainWindow::onExit);
    command3_ = button("Command3", QStringLiteral("&UPDATE LOG"), &FrmMainWindow::onUpdateLog);
    command4_ = button("Command4", QStringLiteral("&CANCEL"), &FrmMainWindow::onCancel);

    // A main window has no default or cancel button: Enter and Esc reach
    // UPDATE LOG and CANCEL only while those are shown. Enter on a focused
    // button presses that one, so Enter on CANCEL never writes the log.
    auto shortcut = [this](const QKeySequence& keys, QPushButton* target, bool focusedFirst) {
        auto* s = new QShortcut(keys, this);
        s->setAutoRepeat(false);
        // Each shortcut starts disabled; refresh turns it on only while a bet is edited.
        s->setEnabled(false);
        connect(s, &QShortcut::activated, target, [this, target, focusedFirst] {
            guard([&] {
                QPushButton* pressed = target;
                auto* focused = qobject_cast<QPushButton*>(focusWidget());
                // With focusedFirst, Enter on any visible focused button presses that button
                // instead of UPDATE LOG.
                if (focusedFirst && focused && focused->isVisible()) pressed = focused;
                // A hidden or disabled button is never pressed from the keyboard.
                if (pressed->isVisible() && pressed->isEnabled()) pressed->click();
            });
        });
        // Kept so refresh can enable and disable the shortcuts with the edit state.
        shortcuts_.push_back({s, target});
    };
    shortcut(QKeySequence(Qt::Key_Return), command3_, true);
    shortcut(QKeySequence(Qt::Key_Enter), command3_, true);
    shortcut(QKeySequence(Qt::Key_Escape), command4_, false);
    return bar;
}

void FrmMainWindow::buildStatusBar() {
    statusBar1_ = new QStatusBar(this);
    statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar1_->setSizeGripEnabled(false);
    // The three panels share the width 2 : 5 : 2, the log file name taking most.
    const int stretch[] = {2, 5, 2};
    const char* spokenPanels[] = {"Data logged", "Log file", "Bets logged"};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new StatusPanel(statusBar1_);
        panel->setObjectName(name("Panel", i + 1));
        nameValueField(panel, QString::fromLatin1(spokenPanels[i]));
        panels_[i] = panel;
        statusBar1_->addWidget(panel, stretch[i]);
    }
    setStatusBar(statusBar1_);
}

// ---- showing the model ----

void FrmMainWindow::refresh() {
    FrmMain& m = *model_;
    bool eachWay = isEachWay(m.terms);
    // The odds lists are rebuilt only when the decimal setting differs from the one last shown.
    if (decimalList_ != m.project.DecimalOdds) showOddsList();
    static_cast<PickBox*>(combo7_)->showText(qt(m.Combo7));
    static_cast<PickBox*>(combo8_)->showText(qt(m.Combo8));

    for (int r = 0; r < kRows; ++r) {
        const SelectionRow& row = m.row[r];
        setTextIfChanged(names_[r], row.name);
        static_cast<PickBox*>(odds_[r])->showText(qt(row.odds));
        // The first selection row is always shown.
        bool shown = r == 0 || row.shown;
        names_[r]->setVisible(shown);
        odds_[r]->setVisible(shown);
        for (Result result : {Result::Win, Result::Placed, Result::Lose, Result::NR}) {
            QRadioButton* option = option_[FrmMain::optionFor(r, result)];
            option->setVisible(shown);
            // The Place column takes room only under each-way terms.
            if (result == Result::Placed) option->parentWidget()->setVisible(eachWay);
            // Checked under a blocker so clickOption does not run again for the model's own state.
            if (row.result == result && !option->isChecked()) {
                const QSignalBlocker block(option);
                option->setChecked(true);
            }
        }
        deductions_[r]->setVisible(shown);
        deadHeats_[r]->setVisible(shown);
        static_cast<PickBox*>(deductions_[r])->showText(qt(FrmMain::deductionText(row.deduction)));
        static_cast<PickBox*>(deadHeats_[r])->showText(qt(FrmMain::deadHeatText(row.deadHeat)));
    }
    labels_[76]->setVisible(eachWay);
    for (int n : {70, 71, 72, 73}) labels_[n]->setVisible(eachWay);
    int terms = FrmMain::optionFor(m.terms);
    if (!option_[terms]->isChecked()) {
        const QSignalBlocker block(option_[terms]);
        option_[terms]->setChecked(true);
    }
    // Tab enters each group of options at its chosen button, so the arrow
    // keys move the choice on from there.
    for (int n = 1; n <= 29; ++n)
        option_[n]->setFocusPolicy(option_[n]->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    if (check1_->isChecked() != m.Check1) {
        const QSignalBlocker block(check1_);
        check1_->setChecked(m.Check1);
    }

    // Index 0 and unused numbers hold no label and are skipped.
    for (int n = 1; n < static_cast<int>(labels_.size()); ++n)
        if (labels_[n]) setTextIfChanged(labels_[n], m.Label[n]);
    // Tax on winnings and tax on stake are shown in turn, never together.
    labels_[46]->setVisible(m.taxOnWinningsShown());
    labels_[47]->setVisible(m.taxOnWinningsShown());
    labels_[59]->setVisible(!m.taxOnWinningsShown());

    for (int i = 0; i < 3; ++i) static_cast<StatusPanel*>(panels_[i])->showText(qt(m.StatusBar1[i]));
    for (auto [action, on] : {std::pair{mnuExact_, m.project.ExactOdds}, std::pair{mnuDecimal_, m.project.DecimalOdds}})
        if (action->isChecked() != on) {
            const QSignalBlocker block(action);
            action->setChecked(on);
        }
    if (menustatus_->isChecked() != m.statusBarShown) {
        const QSignalBlocker block(menustatus_);
        menustatus_->setChecked(m.statusBarShown);
    }
    // The height changes only when the status bar's shown state changes.
    if (statusBar1_->isVisibleTo(this) != m.statusBarShown) {
        statusBar1_->setVisible(m.statusBarShown);
        applyWindowHeight();
    }

    // While a logged bet is edited only UPDATE LOG and CANCEL lead away.
    bool editing = m.editState;
    command1_->setVisible(!editing);
    command2_->setVisible(!editing);
    command3_->setVisible(editing);
    command4_->setVisible(editing);
    for (auto& [shortcut, target] : shortcuts_) shortcut->setEnabled(editing);
    for (QMenu* menu : {mnuFile_, mnuOptions_, mnuH_}) {
        menu->menuAction()->setEnabled(!editing);
        for (QAction* a : menu->actions()) a->setEnabled(!editing);
    }
}

void FrmMainWindow::applyWindowHeight() {
    // Fixes both width and height, so the user cannot resize the window.
    setFixedSize(kWidth, model_->statusBarShown ? kHeightWithStatusBar : kHeightWithoutStatusBar);
}

template <class F>
void FrmMainWindow::run(F&& command) {
    guarded(platform_, std::forward<F>(command));
    // Whatever the command changed before a failure is shown all the same.
    guard([this] { refresh(); });
}

template <class F>
void FrmMainWindow::guard(F&& handler) {
    guarded(platform_, std::forward<F>(handler));
}

// ---- start-up and shutdown ----

void FrmMainWindow::Form_Load() {
    // The model loads first, so the window is sized, centred and shown with its state.
    run([this] { pennant::Form_Load(*model_); });
    applyWindowHeight();
    centreOnScreen();
    show();
    // The bet type box starts with the focus and its prompt selected, so
    // typing a bet type replaces "Select Bet".
    combo7_->setFocus();
    combo7_->lineEdit()->selectAll();
}

void FrmMainWindow::centreOnScreen() {
    // Falls back to the primary screen; with no screen at all the window is not moved.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    QRect area = s->geometry();
    QSize outer = frameGeometry().size().expandedTo(size());
    move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

void FrmMainWindow::closeEvent(QCloseEvent* event) {
    // A change waiting for another copy's lock is still running below us.
    if (WaitingNotice::active()) {
        // Keeps the window open while that change is still running.
        event->ignore();
        return;
    }
    // Shuts down before quitting, and the flag keeps the destructor from doing it again.
    guard([this] { shutdownOnce(); });
    event->accept();
    QCoreApplication::quit();
}

void FrmMainWindow::shutdownOnce() {
    if (shutDown_) return;
    shutDown_ = true;
    shutdown(*model_);
}

void FrmMainWindow::onExit() {
    // close() goes through closeEvent, so Exit obeys the same waiting check.
    guard([this] { close(); });
}

// ---- commands ----

void FrmMainWindow::onTaxRate() {
    run([this] { mnuTaxRate_Click(*model_); });
}
void FrmMainWindow::onStatusBar() {
    run([this] { menustatus_Click(*model_); });
}
void FrmMainWindow::onExactOdds() {
    run([this] { mnuExact_Click(*model_); });
}
void FrmMainWindow::onDecimalOdds() {
    run([this] { mnuDecimal_Click(*model_); });
}

// The 46 odds of every odds box, as fractions or as decimal odds.
void FrmMainWindow::showOddsList() {
    // Recorded so refresh rebuilds the lists only on the next change of setting.
    decimalList_ = model_->project.DecimalOdds;
    for (QComboBox* box : odds_) {
        const QSignalBlocker block(box);
        // The shown text is kept across clear() and put back after the list is refilled.
        QString text = box->currentText();
        box->clear();
        for (const char* o : kOddsList) box->addItem(qt(decimalList_ ? decimalOf(o) : std::string(o)));
        box->setEditText(text);
    }
}

void FrmMainWindow::onContents() {
    run([this] { mnuContents_Click(*model_); });
}
void FrmMainWindow::onNew() {
    run([this] { model_->mnuNew_Click(); });
}
void FrmMainWindow::onCancel() {
    run([this] { model_->Command4_Click(); });
}
void FrmMainWindow::onOpen() {
    run([this] { mnuOpen_Click(*model_); });
}
void FrmMainWindow::onSaveAs() {
    run([this] { mnuSaveas_Click(*model_); });
}
void FrmMainWindow::onPrint() {
    run([this] { mnuPrint_Click(*model_); });
}

void FrmMainWindow::onAbout() {
    guard([this] {
        // A modal dialog on the stack, gone when exec() returns.
        FrmAbout about(this);
        about.exec();
    });
}

void FrmMainWindow::onAddToLog() {
    run([this] { mnuAdd_Click(*model_); });
}

void FrmMainWindow::onUpdateLog() {
    run([this] { Command3_Click(*model_); });
}

void FrmMainWindow::onViewLog() {
    run([this] {
        // The viewer lives only for its exec(); its callback refreshes this window after it
        // changes the model.
        FrmLog viewer(
            *model_, [this] { refresh(); }, this);
        viewer.exec();
    });
}

// frmLogOptions is only hidden between showings, so it keeps what it shows.
void FrmMainWindow::onSetupLog() {
    run([this] {
        // Created once and parented to this window, so it is deleted with the window and reused
        // between showings.
        if (!logOptions_)
            logOptions_ = new FrmLogOptions(
                *model_, [this] { refresh(); }, this);
        logOptions_->exec();
    });
}

}  // namespace pennant
