#include "ui/waiting_notice.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace pennant {
namespace {

int waiting = 0;

}  // namespace

WaitingNotice::WaitingNotice(QWidget* owner)
    : owner_(owner), scope_([this](const std::filesystem::path& file, bool on) { told(file, on); }) {}

WaitingNotice::~WaitingNotice() {
    delete box_;
}

bool WaitingNotice::active() {
    return waiting > 0;
}

void WaitingNotice::told(const std::filesystem::path& file, bool on) {
    if (!on) {
        if (box_) box_->hide();
        if (waiting > 0) {
            --waiting;
            QApplication::restoreOverrideCursor();
        }
        return;
    }
    if (!box_ || !box_->isVisible()) {
        if (!box_) {
            QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : owner_;
            box_ = new QDialog(over, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
            box_->setObjectName(QStringLiteral("LockWait"));
            box_->setWindowTitle(QStringLiteral("Pennant95"));
            box_->setModal(false);
            auto* layout = new QVBoxLayout(box_);
            layout->setContentsMargins(16, 14, 16, 14);
            auto* text = new QLabel(box_);
            text->setObjectName(QStringLiteral("LockWaitText"));
            text->setTextFormat(Qt::PlainText);
            text->setWordWrap(true);
            text->setMinimumWidth(360);
            layout->addWidget(text);
        }
        box_->findChild<QLabel*>(QStringLiteral("LockWaitText"))
            ->setText(QStringLiteral("Waiting for another copy of Pennant95 to finish with\n\"%1\"...")
                          .arg(QString::fromStdString(file.string())));
        box_->adjustSize();
        if (QWidget* parent = box_->parentWidget())
            box_->move(parent->frameGeometry().center() - box_->rect().center());
        box_->show();
        if (waiting++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Painted, but no key or click reaches a window mid-change.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace pennant
