#include "base/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <vector>

namespace pennant {
namespace {

// The thread's notices, the latest installed last; each leaves the list
// when its scope ends, in whatever order that happens.
thread_local std::vector<const LockWaitNotice*> notices;

// A notice that fails must not stop the change, nor leave its lock or
// descriptor behind.
void tell(const std::filesystem::path& file, bool waiting) noexcept {
    try {
        if (!notices.empty() && *notices.back()) (*notices.back())(file, waiting);
    } catch (...) {
    }
}

constexpr auto kLockPoll = std::chrono::milliseconds(20);

bool busy(int error) {
    return error == EWOULDBLOCK || error == EINTR;
}

}  // namespace

ScopedLockWaitNotice::ScopedLockWaitNotice(LockWaitNotice notice) : notice_(std::move(notice)) {
    notices.push_back(&notice_);
}

ScopedLockWaitNotice::~ScopedLockWaitNotice() {
    notices.erase(std::find(notices.begin(), notices.end(), &notice_));
}

bool lockPatiently(FileOps& ops, int fd, const std::filesystem::path& file,
                   std::chrono::steady_clock::time_point deadline) {
    auto start = ops.now();
    bool told = false;
    bool locked = ops.lock(fd, false);
    while (!locked && busy(errno)) {
        auto now = ops.now();
        if (now >= deadline) break;
        if (now - start >= kLockNoticeAfter) {
            told = true;
            tell(file, true);
        }
        ops.pause(kLockPoll);
        locked = ops.lock(fd, false);
    }
    int error = errno;
    if (told) tell(file, false);
    if (!locked) errno = busy(error) ? EWOULDBLOCK : error;
    return locked;
}

DirectoryLock::DirectoryLock(FileOps& ops, const std::filesystem::path& directory) : ops_(ops) {
    fd_ = ops.open(directory.empty() ? std::filesystem::path(".") : directory, OpenMode::Directory);
    if (fd_ < 0) return;  // the change's own open reports what is wrong
    if (lockPatiently(ops, fd_, directory, ops.now() + kLockPatience)) return;
    int error = errno;
    if (error == EWOULDBLOCK) taken_ = false;
    ops.close(fd_);
    fd_ = -1;
    errno = error;
}

DirectoryLock::~DirectoryLock() {
    if (fd_ < 0) return;
    ops_.unlock(fd_);
    ops_.close(fd_);
}

}  // namespace pennant
