#include "base/file_lock.h"

#include <cerrno>

namespace pennant {
namespace {

thread_local LockWaitNotice* currentNotice = nullptr;

constexpr auto kLockPoll = std::chrono::milliseconds(20);

bool busy(int error) { return error == EWOULDBLOCK || error == EINTR; }

}  // namespace

ScopedLockWaitNotice::ScopedLockWaitNotice(LockWaitNotice notice)
    : previous_(currentNotice), notice_(std::move(notice)) {
    currentNotice = &notice_;
}

ScopedLockWaitNotice::~ScopedLockWaitNotice() { currentNotice = previous_; }

bool lockPatiently(FileOps& ops, int fd, const std::filesystem::path& file,
                   std::chrono::steady_clock::time_point deadline) {
    auto start = ops.now();
    bool told = false;
    bool locked = ops.lock(fd, false);
    while (!locked && busy(errno)) {
        auto now = ops.now();
        if (now >= deadline) break;
        if (currentNotice && *currentNotice && now - start >= kLockNoticeAfter) {
            told = true;
            (*currentNotice)(file, true);
        }
        ops.pause(kLockPoll);
        locked = ops.lock(fd, false);
    }
    int error = errno;
    if (told && currentNotice && *currentNotice) (*currentNotice)(file, false);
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
