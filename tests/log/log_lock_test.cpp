// Two copies of the program changing one log at once: every change holds
// the log's lock, so no bet is lost or torn whichever way they interleave.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include "log/log_file.h"
#include "log/log_test_support.h"
#include "support/busy_lock_ops.h"

namespace pennant {
namespace {

using namespace testing;
using LogLockTest = TempDirTest;
using Step = FaultyOps::Step;

// How many times each first name occurs in the log, every record whole.
std::map<std::string, int> namesInLog(const fs::path& log) {
    std::string all = fileBytes(log);
    EXPECT_EQ(all.size() % 223, 0u);
    std::map<std::string, int> names;
    for (const LogRecord& r : readAllRecords(log)) {
        const std::string& name = r.SelName[0];
        ++names[name.substr(0, name.find_last_not_of(' ') + 1)];
    }
    return names;
}

TEST_F(LogLockTest, TwoCopiesAddingAtOnceLoseNoBet) {
    fs::path log = dir / "DEFAULT.BSL";
    auto adder = [&](const std::string& who) {
        FileOps ops;  // each copy its own descriptors
        for (int k = 1; k <= 200; ++k) appendRecord(log, sampleRecord(who + std::to_string(k)), ops);
    };
    std::thread a(adder, "A"), b(adder, "B");
    a.join();
    b.join();
    auto names = namesInLog(log);
    EXPECT_EQ(names.size(), 400u);
    for (const char* who : {"A", "B"})
        for (int k = 1; k <= 200; ++k) EXPECT_EQ(names[who + std::to_string(k)], 1) << who << k;
}

TEST_F(LogLockTest, AddsDuringDeletesAreKept) {
    fs::path log = dir / "DEFAULT.BSL";
    writeLog(log, 50);
    std::thread adder([&] {
        FileOps ops;
        for (int k = 1; k <= 100; ++k) appendRecord(log, sampleRecord("New " + std::to_string(k)), ops);
    });
    std::thread deleter([&] {
        FileOps ops;
        for (int k = 0; k < 50; ++k) deleteRecord(log, 1, ops);
    });
    adder.join();
    deleter.join();
    auto names = namesInLog(log);
    EXPECT_EQ(names.size(), 100u);
    for (int k = 1; k <= 100; ++k) EXPECT_EQ(names["New " + std::to_string(k)], 1) << k;
    EXPECT_EQ(namesIn(dir), std::set<std::string>{"DEFAULT.BSL"});
}

TEST_F(LogLockTest, UpdatesDuringDeletesLandInTheLog) {
    fs::path log = dir / "DEFAULT.BSL";
    writeLog(log, 40);
    std::thread deleter([&] {
        FileOps ops;
        for (int k = 0; k < 30; ++k) deleteRecord(log, countRecords(log, ops), ops);
    });
    FileOps ops;
    for (int k = 1; k <= 200; ++k) {
        LogRecord update = sampleRecord("Update " + std::to_string(k));
        replaceRecord(log, 1, update, ops);
        // A write to a log that a delete had already replaced would be lost.
        ASSERT_EQ(readRecordBytes(log, 1, ops), update.toBytes()) << k;
    }
    deleter.join();
    EXPECT_EQ(countRecords(log), 10);
}

// The other copy of the program as a process of its own: `work` runs in a
// child, whose exit status says whether it finished without an error. Both
// start their work together: the child is ready before it is let go.
class OtherCopy {
public:
    explicit OtherCopy(const std::function<void()>& work) {
        int ready[2], go[2];
        if (::pipe(ready) != 0 || ::pipe(go) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            char byte = 0;
            int status = ::write(ready[1], &byte, 1) == 1 && ::read(go[0], &byte, 1) == 1 ? 0 : 2;
            try {
                if (status == 0) work();
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
        char byte = 0;
        released_ = pid_ > 0 && ::read(ready[0], &byte, 1) == 1 && ::write(go[1], &byte, 1) == 1;
        for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);
    }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    // A child not waited for (the test stopped early) must not write on
    // into the next case's log.
    ~OtherCopy() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    // Waits for it; true when it finished its work.
    bool finished() {
        int status = 0;
        bool ok = released_ && pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status) &&
                  WEXITSTATUS(status) == 0;
        pid_ = -1;
        return ok;
    }

private:
    pid_t pid_ = -1;
    bool released_ = false;
};

TEST_F(LogLockTest, TwoProcessesOnOneLogLoseNoBet) {
    fs::path log = dir / "DEFAULT.BSL";
    auto adds = [&](const std::string& who) {
        return [&log, who] {
            for (int k = 1; k <= 150; ++k) appendRecord(log, sampleRecord(who + std::to_string(k)));
        };
    };
    struct Case {
        const char* name;
        int startWith;  // bets "Bet 1" ... in the log first
        std::function<void()> child, parent;
        int left;                         // of the starting bets
        std::vector<std::string> adders;  // whose 150 bets must each be there once
    };
    std::vector<Case> cases = {
        {"adds against adds", 0, adds("Child "), adds("Parent "), 0, {"Child ", "Parent "}},
        {"adds against deletes",
         60,
         adds("Child "),
         [&] {
             for (int k = 0; k < 40; ++k) deleteRecord(log, 1);
         },
         20,
         {"Child "}},
        {"updates against deletes",
         60,
         [&] {
             for (int k = 0; k < 40; ++k) deleteRecord(log, countRecords(log));
         },
         [&] {
             // Each update must land in the log as it then is.
             for (int k = 1; k <= 150; ++k) {
                 LogRecord update = sampleRecord("Bet 1");
                 update.setPayout(std::to_string(k));
                 replaceRecord(log, 1, update);
                 EXPECT_EQ(readRecord(log, 1).Payout.substr(0, std::to_string(k).size()), std::to_string(k));
             }
         },
         20,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(log);
        if (c.startWith > 0) writeLog(log, c.startWith);
        OtherCopy child(c.child);
        c.parent();
        ASSERT_TRUE(child.finished());
        auto names = namesInLog(log);
        for (const std::string& who : c.adders)
            for (int k = 1; k <= 150; ++k) EXPECT_EQ(names[who + std::to_string(k)], 1) << who << k;
        int starting = 0;
        for (int k = 1; k <= c.startWith; ++k) starting += names["Bet " + std::to_string(k)];
        EXPECT_EQ(starting, c.left);
        EXPECT_EQ(namesIn(dir), std::set<std::string>{"DEFAULT.BSL"});
    }
}

TEST_F(LogLockTest, ChangesFollowALogRenamedOverWhileWaiting) {
    fs::path log = dir / "DEFAULT.BSL";
    std::string kept = sampleRecord("Kept").toBytes();
    std::string added = sampleRecord("Added").toBytes();
    struct Case {
        const char* name;
        std::function<void(FileOps&)> change;
        std::string after;
    };
    std::vector<Case> cases = {
        {"append", [&](FileOps& ops) { appendRecord(log, sampleRecord("Added"), ops); }, kept + added},
        {"replace", [&](FileOps& ops) { replaceRecord(log, 1, sampleRecord("Added"), ops); }, added},
        {"delete", [&](FileOps& ops) { deleteRecord(log, 1, ops); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeLog(log, 3);
        // A delete by another copy renames a new log over this one while
        // this change waits for the lock: the change must go into the new log.
        ChangedAtLock ops([&] {
            fs::path other = log;
            other += ".new";
            writeFile(other, kept);
            fs::rename(other, log);
        });
        c.change(ops);
        EXPECT_EQ(fileBytes(log), c.after);
        EXPECT_EQ(namesIn(dir), std::set<std::string>{"DEFAULT.BSL"});
    }
}

// The line the user picked is checked once the lock is held: a change by
// another copy just before it never makes a delete or an update hit
// another bet.
TEST_F(LogLockTest, CheckedChangesActOnlyOnTheRecordExpected) {
    fs::path log = dir / "DEFAULT.BSL";
    struct Change {
        const char* name;
        std::function<void()> run;
    };
    std::vector<Change> others = {
        {"earlier record deleted", [&] { deleteRecord(log, 1); }},
        {"record replaced", [&] { replaceRecord(log, 2, sampleRecord("Other")); }},
        {"log cut short", [&] { fs::resize_file(log, 223); }},
        {"log replaced",
         [&] { writeFile(log, sampleRecord("Other 1").toBytes() + sampleRecord("Other 2").toBytes()); }},
    };
    struct Act {
        const char* name;
        std::function<void(const std::string&, FileOps&)> run;
    };
    std::vector<Act> acts = {
        {"delete", [&](const std::string& expected, FileOps& ops) { deleteRecord(log, 2, expected, ops); }},
        {"replace", [&](const std::string& expected,
                        FileOps& ops) { replaceRecord(log, 2, expected, sampleRecord("Update"), ops); }},
    };
    for (const Act& act : acts) {
        for (const Change& other : others) {
            SCOPED_TRACE(std::string(act.name) + ", " + other.name);
            std::vector<std::string> shown = writeLog(log, 4);
            std::string after;
            ChangedAtLock ops([&] {
                other.run();
                after = fileBytes(log);
            });
            EXPECT_THROW(act.run(shown[1], ops), LogChanged);
            EXPECT_EQ(fileBytes(log), after);
            EXPECT_EQ(namesIn(dir), std::set<std::string>{"DEFAULT.BSL"});
        }
        SCOPED_TRACE(std::string(act.name) + ", unchanged");
        std::vector<std::string> shown = writeLog(log, 4);
        act.run(shown[1], systemFileOps());
        EXPECT_NE(fileBytes(log).substr(223, 223), shown[1]);
        EXPECT_EQ(fileBytes(log).substr(0, 223), shown[0]);
    }
}

// Logs of one folder share the scratch name: two deletes in two logs at
// once must each rename their own copy over their own log.
TEST_F(LogLockTest, DeletesInTwoLogsOfOneFolderKeepToTheirOwnLog) {
    fs::path logs[] = {dir / "DEFAULT.BSL", dir / "OTHER.BSL"};
    for (const fs::path& log : logs) {
        std::string all;
        for (int k = 1; k <= 60; ++k) all += sampleRecord(log.stem().string() + " " + std::to_string(k)).toBytes();
        writeFile(log, all);
    }
    auto deleter = [](const fs::path& log) {
        FileOps ops;
        try {
            for (int k = 0; k < 40; ++k) deleteRecord(log, 1, ops);
        } catch (const LogError& e) {
            ADD_FAILURE() << e.what();
        }
    };
    std::thread a(deleter, logs[0]), b(deleter, logs[1]);
    a.join();
    b.join();
    for (const fs::path& log : logs) {
        auto names = namesInLog(log);
        EXPECT_EQ(names.size(), 20u) << log;
        for (int k = 41; k <= 60; ++k) EXPECT_EQ(names[log.stem().string() + " " + std::to_string(k)], 1) << log << k;
    }
    EXPECT_EQ(namesIn(dir), (std::set<std::string>{"DEFAULT.BSL", "OTHER.BSL"}));
}

// Another copy holds the log (or, for a delete, its folder) for longer
// than any change takes: the wait is told, then the change gives up with
// nothing written.
TEST_F(LogLockTest, ALockHeldTooLongIsReportedAndNothingIsWritten) {
    fs::path log = dir / "DEFAULT.BSL";
    struct Case {
        const char* name;
        std::function<void(FileOps&)> change;
        bool holdFolder;
        const char* text;
    };
    std::vector<Case> cases = {
        {"append", [&](FileOps& ops) { appendRecord(log, sampleRecord("Added"), ops); }, false,
         "The log is in use by another copy of Pennant95; try again."},
        {"replace", [&](FileOps& ops) { replaceRecord(log, 1, sampleRecord("Added"), ops); }, false,
         "The log is in use by another copy of Pennant95; try again."},
        {"delete", [&](FileOps& ops) { deleteRecord(log, 1, ops); }, false,
         "The line was not deleted: the log is in use by another copy of Pennant95; try again."},
        {"delete, folder held", [&](FileOps& ops) { deleteRecord(log, 1, ops); }, true,
         "The line was not deleted: the folder of the log is in use by another copy of Pennant95; try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto records = writeLog(log, 3);
        BusyLockOps ops;
        std::optional<DirectoryLock> folder;
        if (c.holdFolder) {
            ops.busyFor = {};  // the log's lock is free; the folder is held for real
            folder.emplace(systemFileOps(), dir);
        }
        NoticeRecord notices;
        ScopedLockWaitNotice scoped(notices.listener(ops));
        try {
            c.change(ops);
            ADD_FAILURE() << "no error";
        } catch (const LogError& e) {
            EXPECT_EQ(std::string(e.what()), c.text);
        }
        EXPECT_TRUE(notices.toldWaiting());
        EXPECT_TRUE(notices.endedTold());
        EXPECT_EQ(fileBytes(log), records[0] + records[1] + records[2]);
        EXPECT_EQ(namesIn(dir), std::set<std::string>{"DEFAULT.BSL"});
    }
}

TEST_F(LogLockTest, AChangeThatWaitsAWhileIsMadeOnceTheLockIsFree) {
    fs::path log = dir / "DEFAULT.BSL";
    auto records = writeLog(log, 3);
    BusyLockOps ops;
    ops.busyFor = std::chrono::seconds(4);
    NoticeRecord notices;
    ScopedLockWaitNotice scoped(notices.listener(ops));
    EXPECT_EQ(appendRecord(log, sampleRecord("Added"), ops), 4);
    EXPECT_TRUE(notices.toldWaiting());
    EXPECT_TRUE(notices.endedTold());
    EXPECT_EQ(fileBytes(log), records[0] + records[1] + records[2] + sampleRecord("Added").toBytes());
}

TEST_F(LogLockTest, ARefusedLockWritesNothing) {
    fs::path log = dir / "DEFAULT.BSL";
    struct Case {
        const char* name;
        std::function<void(FileOps&)> change;
        const char* start;
    };
    std::vector<Case> cases = {
        {"append", [&](FileOps& ops) { appendRecord(log, sampleRecord("Added"), ops); }, "Could not lock the log"},
        {"replace", [&](FileOps& ops) { replaceRecord(log, 1, sampleRecord("Added"), ops); }, "Could not lock the log"},
        {"delete", [&](FileOps& ops) { deleteRecord(log, 1, ops); },
         "The line was not deleted: could not lock the log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto records = writeLog(log, 3);
        FaultyOps ops;
        ops.fail = Step::Lock;
        ops.error = ENOLCK;
        try {
            c.change(ops);
            ADD_FAILURE() << "no error";
        } catch (const LogError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.start, 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find("No locks available"), std::string::npos) << e.what();
        }
        EXPECT_EQ(fileBytes(log), records[0] + records[1] + records[2]);
        EXPECT_EQ(namesIn(dir), std::set<std::string>{"DEFAULT.BSL"});
    }
}

}  // namespace
}  // namespace pennant
