// Waiting for another copy's lock: the wait is told to the window once it
// lasts, ends when the lock comes free, and gives up after the patience.
#include "base/file_lock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string>

#include "base/file_replace.h"
#include "support/busy_lock_ops.h"
#include "support/temp_dir.h"

namespace pennant {
namespace {

using namespace testing;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A file system that cannot lock at all.
struct NoLocks : BusyLockOps {
    bool lock(int, bool) override {
        errno = ENOLCK;
        return false;
    }
};

TEST(LockPatiently, TellsALongWaitAndGivesUpAfterThePatience) {
    struct Case {
        const char* name;
        BusyLockOps::Clock::duration busyFor;
        bool locked;
        bool told;
    } cases[] = {
        {"free", 0ms, true, false},
        {"a moment", 500ms, true, false},
        {"three seconds", 3s, true, true},
        {"for good", BusyLockOps::Clock::duration::max(), false, true},
    };
    TempDir dir;
    dir.write("DEFAULT.BSL", "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BusyLockOps ops;
        ops.busyFor = c.busyFor;
        NoticeRecord notices;
        ScopedLockWaitNotice scoped(notices.listener(ops));
        FileHandle file(ops, ops.open(dir / "DEFAULT.BSL", OpenMode::Read));
        bool locked = lockPatiently(ops, file.get(), dir / "DEFAULT.BSL", ops.now() + kLockPatience);
        int error = errno;
        EXPECT_EQ(locked, c.locked);
        if (!locked) {
            EXPECT_EQ(error, EWOULDBLOCK);
            EXPECT_GE(ops.elapsed(), kLockPatience);
        }
        EXPECT_EQ(notices.toldWaiting(), c.told);
        if (c.told) {
            EXPECT_GE(notices.firstAt, kLockNoticeAfter);
            EXPECT_TRUE(notices.endedTold());
            EXPECT_EQ(notices.calls.front().first, dir / "DEFAULT.BSL");
            // Told again while the wait goes on, so a window can keep painting.
            EXPECT_GT(notices.calls.size(), 2u);
        }
    }
}

TEST(LockPatiently, AnErrorOtherThanBusyEndsTheWaitAtOnce) {
    NoLocks ops;
    TempDir dir;
    dir.write("DEFAULT.BSL", "");
    NoticeRecord notices;
    ScopedLockWaitNotice scoped(notices.listener(ops));
    FileHandle file(ops, ops.open(dir / "DEFAULT.BSL", OpenMode::Read));
    EXPECT_FALSE(lockPatiently(ops, file.get(), dir / "DEFAULT.BSL", ops.now() + kLockPatience));
    EXPECT_EQ(errno, ENOLCK);
    EXPECT_TRUE(notices.calls.empty());
    EXPECT_EQ(ops.elapsed(), 0ms);
}

TEST(LockPatiently, ANoticeIsTheThreadsOnlyWhileItsScopeLasts) {
    TempDir dir;
    dir.write("DEFAULT.BSL", "");
    BusyLockOps ops;
    ops.busyFor = 2s;
    NoticeRecord outer, inner;
    auto waitOnce = [&] {
        FileHandle file(ops, ops.open(dir / "DEFAULT.BSL", OpenMode::Read));
        ops.busyFor = ops.elapsed() + 2s;
        EXPECT_TRUE(lockPatiently(ops, file.get(), dir / "DEFAULT.BSL", ops.now() + kLockPatience));
    };
    {
        ScopedLockWaitNotice a(outer.listener(ops));
        {
            ScopedLockWaitNotice b(inner.listener(ops));
            waitOnce();
        }
        EXPECT_TRUE(outer.calls.empty());
        EXPECT_TRUE(inner.toldWaiting());
        waitOnce();
        EXPECT_TRUE(outer.toldWaiting());
    }
    std::size_t before = outer.calls.size();
    waitOnce();
    EXPECT_EQ(outer.calls.size(), before);
}

// The window's notice failing must not stop the change or leave the lock.
TEST(LockPatiently, ANoticeThatThrowsStopsNothing) {
    TempDir dir;
    dir.write("DEFAULT.BSL", "");
    BusyLockOps ops;
    ops.busyFor = 3s;
    int told = 0;
    ScopedLockWaitNotice scoped([&](const fs::path&, bool) {
        ++told;
        throw std::runtime_error("no window");
    });
    FileHandle file(ops, ops.open(dir / "DEFAULT.BSL", OpenMode::Read));
    EXPECT_TRUE(lockPatiently(ops, file.get(), dir / "DEFAULT.BSL", ops.now() + kLockPatience));
    EXPECT_GT(told, 2);
}

// Two copies saving into one folder take turns: while the other copy holds
// the folder the save says so and leaves the file as it was.
TEST(DirectoryLock, AFolderHeldByAnotherCopyRefusesTheSave) {
    TempDir dir;
    dir.write("Pennant.ini", "old");
    FileOps other;
    DirectoryLock held(other, dir.path());
    ASSERT_TRUE(held.taken());

    BusyLockOps ops;
    ops.busyFor = 0ms;  // the real lock, the folder held by `other`
    EXPECT_EQ(replaceFile(dir / "Pennant.ini", "new", ops),
              std::optional<std::string>("the folder is in use by another copy of Pennant95"));
    EXPECT_GE(ops.elapsed(), kLockPatience);
    EXPECT_EQ(dir.read("Pennant.ini"), "old");
    EXPECT_EQ(dir.entries(), 1u);
}

TEST(DirectoryLock, AFolderThatCannotBeLockedIsSavedInAsBefore) {
    NoLocks ops;
    TempDir dir;
    dir.write("Pennant.ini", "old");
    EXPECT_EQ(replaceFile(dir / "Pennant.ini", "new", ops), std::nullopt);
    EXPECT_EQ(dir.read("Pennant.ini"), "new");
}

}  // namespace
}  // namespace pennant
