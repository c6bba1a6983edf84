/*
 * Shows a small window that cannot be closed while a change waits for a file lock, driven by the
 * callback that scope_ passes to told. When a wait starts, told puts the window over the active
 * window, counts the wait in a counter that active() reads and sets a wait cursor. It then paints
 * without taking user input. When the wait ends, told hides the window and undoes the count and
 * cursor once.
 */
#include "ui/waiting_notice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace pennant {
namespace {

// How many notices are showing a wait now.
int waiting = 0;

// The notice's window: it goes when the wait is over, not before.
class WaitBox : public QDialog {
public:
    // The window gets only a title bar and no close button; reject and closeEvent below ignore
    // Escape and closing as well.
    explicit WaitBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        setObjectName(QStringLiteral("LockWait"));
        setWindowTitle(QStringLiteral("Pennant95"));
        setModal(false);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 14, 16, 14);
        text_ = new QLabel(this);
        text_->setObjectName(QStringLiteral("LockWaitText"));
        text_->setTextFormat(Qt::PlainText);
        text_->setWordWrap(true);
        text_->setMinimumWidth(360);
        layout->addWidget(text_);
    }
    void setText(const QString& text) { text_->setText(text); }
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }

private:
    QLabel* text_;
};

}  // namespace

WaitingNotice::WaitingNotice(QWidget* owner)
    : owner_(owner), scope_([this](const std::filesystem::path& file, bool on) { told(file, on); }) {}

WaitingNotice::~WaitingNotice() {
    // A wait still showing is ended here, so the counter and the override cursor stay balanced.
    if (showing_) told({}, false);
    delete box_;
}

bool WaitingNotice::active() {
    return waiting > 0;
}

void WaitingNotice::told(const std::filesystem::path& file, bool on) {
    if (!on) {
        if (box_) box_->hide();
        // Checking showing_ means a repeated end undoes the count and the cursor only once.
        if (showing_) {
            showing_ = false;
            --waiting;
            QApplication::restoreOverrideCursor();
        }
        return;
    }
    if (!showing_) {
        // Over the window the user is looking at now, whichever it is.
        QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : owner_;
        // The window is made anew when the window to stand over has changed, since its parent
        // decides where it belongs.
        if (!box_ || box_->parentWidget() != over) {
            delete box_;
            box_ = new WaitBox(over);
        }
        static_cast<WaitBox*>(box_.data())
            ->setText(QStringLiteral("Waiting for another copy of Pennant95 to finish with\n\"%1\"...")
                          .arg(QString::fromStdString(file.string())));
        box_->adjustSize();
        // This centres the notice over the window it belongs to.
        box_->move(over->frameGeometry().center() - box_->rect().center());
        box_->show();
        showing_ = true;
        ++waiting;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Painted, but no key or click reaches a window mid-change.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace pennant
