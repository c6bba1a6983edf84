/*
 * Builds the log set-up dialog at fixed twip positions, loads its two texts from the project with
 * logOptionsLoad, and routes its three command buttons to clearCurrentLog, openExistingLog and
 * confirmLogOptions. Each click runs its core step and its redraw as two separate guarded calls,
 * so the text boxes and the main window are redrawn even when the core step throws part of the
 * way. The typed opening balance is copied into texts_ before any step that takes texts_, and OK
 * ends the dialog only when confirmLogOptions returns true.
 */
#include "ui/frm_log_options.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "ui/cp1252_validator.h"
#include "ui/guard.h"
#include "ui/pennant_icon.h"
#include "ui/twips.h"

namespace pennant {
namespace {

// Names and places a control and hands it back, so creating, naming and placing fit into one
// expression.
template <class W>
W* place(W* w, const char* name, const QRect& where) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(where);
    return w;
}

// QString::fromStdString reads the bytes as UTF-8.
QString qt(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

FrmLogOptions::FrmLogOptions(FrmMain& model, std::function<void()> refreshMain, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(model),
      refreshMain_(std::move(refreshMain)) {
    setObjectName(QStringLiteral("frmLogOptions"));
    setWindowTitle(QStringLiteral("Log Options"));
    setWindowIcon(pennantIcon());
    // The fixed size is the design client area, with the twips already converted to pixels by
    // kWidth and kHeight.
    setFixedSize(kWidth, kHeight);

    auto* label1 = place(new QLabel(QStringLiteral("Current Log"), this), "Label1", twipsRect(120, 360, 1095, 375));
    text1_ = place(new QLineEdit(this), "Text1", twipsRect(1320, 360, 3495, 375));
    // The current log's name is shown but can't be typed into; it changes only through the core,
    // by way of showTexts.
    text1_->setEnabled(false);
    text1_->setAccessibleName(QStringLiteral("Current log"));
    auto* command1 =
        place(new QPushButton(QStringLiteral("Cl&ear Current Log"), this), "Command1", twipsRect(360, 960, 1935, 975));
    auto* command2 = place(new QPushButton(QStringLiteral("&Open Existing/\nCreate New Log"), this), "Command2",
                           twipsRect(2760, 960, 1935, 975));
    auto* label2 =
        place(new QLabel(QStringLiteral("Opening Balance"), this), "Label2", twipsRect(720, 2520, 1575, 375));
    text2_ = place(new QLineEdit(this), "Text2", twipsRect(2520, 2520, 1575, 375));
    text2_->setAccessibleName(QStringLiteral("Opening balance"));
    // The balance goes into every logged bet, whose file holds only
    // Windows-1252 characters.
    text2_->setValidator(new Cp1252Validator(text2_));
    auto* command4 = place(new QPushButton(QStringLiteral("O&K"), this), "Command4", twipsRect(960, 3120, 1335, 495));
    auto* command5 =
        place(new QPushButton(QStringLiteral("&Cancel"), this), "Command5", twipsRect(2640, 3120, 1335, 495));
    command4->setDefault(true);
    for (QLabel* l : {label1, label2}) l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label2->setBuddy(text2_);

    // Tab runs OK, Cancel, the two log commands, then the balance; the disabled Text1 is skipped
    // by Tab.
    setTabOrder(text1_, command4);
    setTabOrder(command4, command5);
    setTabOrder(command5, command1);
    setTabOrder(command1, command2);
    setTabOrder(command2, text2_);

    connect(command1, &QPushButton::clicked, this, &FrmLogOptions::Command1_Click);
    connect(command2, &QPushButton::clicked, this, &FrmLogOptions::Command2_Click);
    connect(command4, &QPushButton::clicked, this, &FrmLogOptions::Command4_Click);
    // Cancel, Esc and the close box hide the window and change nothing.
    connect(command5, &QPushButton::clicked, this, &QDialog::reject);

    // The texts must be loaded before showTexts, which only copies texts_ into the boxes.
    texts_ = logOptionsLoad(model_.project);
    showTexts();
}

void FrmLogOptions::showEvent(QShowEvent* event) {
    // Centred once, when first shown; later showings keep where it was.
    if (!centred_) {
        centred_ = true;
        // Centres on the parent's screen when there is a parent, else on the dialog's own; with no
        // screen the dialog stays where it is.
        QScreen* s = parentWidget() ? parentWidget()->screen() : screen();
        if (s) {
            QRect area = s->geometry();
            // Before the first showing the frame size can lack the title bar, so it is taken at
            // least as large as the client size; e.g. a 1920-wide screen and a 400-wide window
            // give x = 760.
            QSize outer = frameGeometry().size().expandedTo(size());
            move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
        }
    }
    QDialog::showEvent(event);
}

void FrmLogOptions::showTexts() {
    text1_->setText(qt(texts_.Text1));
    text2_->setText(qt(texts_.Text2));
}

// Each command shows what it changed in the window and the status bar,
// also when it failed part of the way.
void FrmLogOptions::Command1_Click() {
    // Kept apart from the refresh so the main window is redrawn even when clearing throws.
    guarded(model_.platform, [this] { clearCurrentLog(model_); });
    guarded(model_.platform, refreshMain_);
}

void FrmLogOptions::Command2_Click() {
    guarded(model_.platform, [this] {
        // The typed balance goes into texts_ first, so openExistingLog gets what is in the box
        // now.
        texts_.Text2 = text2_->text().toStdString();
        openExistingLog(model_, CommonDialog1, texts_);
    });
    guarded(model_.platform, [this] {
        showTexts();
        refreshMain_();
    });
}

void FrmLogOptions::Command4_Click() {
    bool hide = false;
    guarded(model_.platform, [&] {
        texts_.Text2 = text2_->text().toStdString();
        // hide stays false when confirmLogOptions throws, so a failure leaves the dialog open.
        hide = confirmLogOptions(model_, texts_);
    });
    guarded(model_.platform, [&] {
        showTexts();
        refreshMain_();
        // accept ends exec() only after the boxes and the main window show the confirmed state.
        if (hide) accept();
    });
}

}  // namespace pennant
