// Waiting for another copy of the program to finish with a file. Two
// copies take turns through exclusive advisory locks, each held for one
// change: a fraction of a second. A copy that waits longer says so through
// the thread's lock-wait notice, so a window is not taken for hung.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "base/file_ops.h"

namespace pennant {

// How long a change waits for another copy's lock before it gives up: one
// that holds a lock far longer has stopped.
inline constexpr std::chrono::milliseconds kLockPatience{10000};
// How long a change waits before the notice is told.
inline constexpr std::chrono::milliseconds kLockNoticeAfter{1000};

// Told with waiting = true once a wait for `file` has lasted kLockNoticeAfter
// and again every few hundredths of a second while it goes on (so a window
// can keep itself painted), then once with false when the wait is over.
using LockWaitNotice = std::function<void(const std::filesystem::path& file, bool waiting)>;

// Installs a notice for the calling thread while the object lives; the one
// installed before it is told again once it is gone.
class ScopedLockWaitNotice {
public:
    explicit ScopedLockWaitNotice(LockWaitNotice notice);
    ScopedLockWaitNotice(const ScopedLockWaitNotice&) = delete;
    ScopedLockWaitNotice& operator=(const ScopedLockWaitNotice&) = delete;
    ~ScopedLockWaitNotice();

private:
    LockWaitNotice notice_;
};

// Takes the exclusive lock on `fd` (the open file or directory `file`),
// waiting while another copy holds it until `deadline`. False with errno
// set when it failed; EWOULDBLOCK when the deadline passed first.
bool lockPatiently(FileOps& ops, int fd, const std::filesystem::path& file,
                   std::chrono::steady_clock::time_point deadline);

// An exclusive lock on a directory, held while a scratch file in it is
// written and renamed, so that two copies never take each other's scratch
// file for their own. A file system that cannot lock a directory leaves it
// unlocked: the change goes on as it would have without the lock.
class DirectoryLock {
public:
    DirectoryLock(FileOps& ops, const std::filesystem::path& directory);
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();
    // False when another copy held the directory for the whole patience;
    // errno is then EWOULDBLOCK.
    bool taken() const { return taken_; }

private:
    FileOps& ops_;
    int fd_ = -1;
    bool taken_ = true;
};

}  // namespace pennant
