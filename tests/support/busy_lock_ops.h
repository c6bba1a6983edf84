// Another copy of the program holding every lock for a while, on a clock of
// the test's own: a pause passes at once, so a wait of seconds takes none.
#pragma once

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/file_lock.h"
#include "base/file_ops.h"

namespace pennant::testing {

class BusyLockOps : public FileOps {
public:
    using Clock = std::chrono::steady_clock;
    // How long, from the start, every lock is refused as held elsewhere.
    Clock::duration busyFor = Clock::duration::max();

    Clock::time_point now() override { return clock_; }
    void pause(std::chrono::milliseconds length) override { clock_ += length; }
    bool lock(int fd, bool wait) override {
        if (clock_ - start_ < busyFor) {
            errno = EWOULDBLOCK;
            return false;
        }
        return FileOps::lock(fd, wait);
    }
    // Time passed on the test's clock.
    Clock::duration elapsed() const { return clock_ - start_; }

private:
    Clock::time_point start_ = Clock::now();
    Clock::time_point clock_ = start_;
};

// What a window would be told while a change waits: each call's file and
// flag, and the clock when the first "waiting" came.
struct NoticeRecord {
    std::vector<std::pair<std::filesystem::path, bool>> calls;
    BusyLockOps::Clock::duration firstAt{};

    LockWaitNotice listener(BusyLockOps& ops) {
        return [this, &ops](const std::filesystem::path& file, bool waiting) {
            if (waiting && calls.empty()) firstAt = ops.elapsed();
            calls.emplace_back(file, waiting);
        };
    }
    bool toldWaiting() const { return !calls.empty() && calls.front().second; }
    bool endedTold() const { return !calls.empty() && !calls.back().second; }
};

}  // namespace pennant::testing
