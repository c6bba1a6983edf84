// While a change waits for another copy of Pennant95 to finish with a file,
// a small window says so and the program keeps painting; keys and clicks
// wait until the change is done.
#pragma once

#include <QPointer>
#include <filesystem>

#include "base/file_lock.h"

class QDialog;
class QWidget;

namespace pennant {

class WaitingNotice {
public:
    // Installed for the thread (the windows' thread) while it lives; the
    // notice opens over `owner`.
    explicit WaitingNotice(QWidget* owner);
    WaitingNotice(const WaitingNotice&) = delete;
    WaitingNotice& operator=(const WaitingNotice&) = delete;
    ~WaitingNotice();

    // Whether a change is waiting now: a window must not close under it.
    static bool active();

private:
    void told(const std::filesystem::path& file, bool waiting);

    QWidget* owner_;
    QPointer<QDialog> box_;
    bool showing_ = false;  // this wait has been shown and counted
    ScopedLockWaitNotice scope_;
};

}  // namespace pennant
