// Deleting a line rewrites the whole log; whatever step fails, the log must
// come through exactly as it was.
#include <gtest/gtest.h>

#include "log/log_file.h"
#include "log/log_test_support.h"

namespace pennant {
namespace {

using namespace testing;
using LogDeleteTest = TempDirTest;
using Step = FaultyOps::Step;

// Five 223-byte records make 1115 bytes, and removing one leaves 892. The later records move up
// whole, and no scratch file is left behind.
TEST_F(LogDeleteTest, DeletingRecord2Of5ShiftsTheRestDown) {
    auto r = writeLog(dir / "DEFAULT.BSL", 5);
    deleteRecord(dir / "DEFAULT.BSL", 2);
    EXPECT_EQ(fs::file_size(dir / "DEFAULT.BSL"), 892u);
    EXPECT_EQ(fileBytes(dir / "DEFAULT.BSL"), r[0] + r[2] + r[3] + r[4]);
    EXPECT_EQ(namesIn(dir), std::set<std::string>{"DEFAULT.BSL"});
}

// Deleting the last line, then the first, then the only one left; the last delete leaves an empty
// log in place rather than removing it.
TEST_F(LogDeleteTest, FirstLastAndOnlyRecord) {
    auto r = writeLog(dir / "a.bsl", 3);
    deleteRecord(dir / "a.bsl", 3);
    EXPECT_EQ(fileBytes(dir / "a.bsl"), r[0] + r[1]);
    deleteRecord(dir / "a.bsl", 1);
    EXPECT_EQ(fileBytes(dir / "a.bsl"), r[1]);
    deleteRecord(dir / "a.bsl", 1);
    EXPECT_TRUE(fs::exists(dir / "a.bsl"));
    EXPECT_EQ(fs::file_size(dir / "a.bsl"), 0u);
}

TEST_F(LogDeleteTest, PartialLastRecordCanBeDeleted) {
    auto r = writeLog(dir / "a.bsl", 2);
    writeFile(dir / "a.bsl", r[0] + r[1].substr(0, 150));
    deleteRecord(dir / "a.bsl", 2);
    EXPECT_EQ(fileBytes(dir / "a.bsl"), r[0]);
}

TEST_F(LogDeleteTest, NoSuchLineChangesNothing) {
    auto r = writeLog(dir / "a.bsl", 2);
    EXPECT_THROW(deleteRecord(dir / "a.bsl", 3), LogError);
    EXPECT_THROW(deleteRecord(dir / "a.bsl", 0), LogError);
    EXPECT_THROW(deleteRecord(dir / "none.bsl", 1), LogMissing);
    EXPECT_EQ(fileBytes(dir / "a.bsl"), r[0] + r[1]);
    EXPECT_EQ(namesIn(dir), std::set<std::string>{"a.bsl"});
}

TEST_F(LogDeleteTest, EveryFailingStepLeavesTheLogAsItWas) {
    writeLog(dir / "DEFAULT.BSL", 5);
    std::string before = fileBytes(dir / "DEFAULT.BSL");
    // Each pass fails one step of the rewrite with ENOSPC. The message must start with the same
    // prefix, the injected ops must have been called, and the log and the directory must be
    // exactly as before.
    for (Step step : {Step::OpenLog, Step::Size, Step::OpenScratch, Step::Read, Step::Write, Step::Sync, Step::Close,
                      Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        FaultyOps ops;
        ops.fail = step;
        ops.error = ENOSPC;
        try {
            deleteRecord(dir / "DEFAULT.BSL", 2, ops);
            ADD_FAILURE() << "no error";
        } catch (const LogError& e) {
            std::string message = e.what();
            EXPECT_EQ(message.rfind("The line was not deleted", 0), 0u) << message;
        }
        EXPECT_GT(ops.calls, 0);
        EXPECT_EQ(fileBytes(dir / "DEFAULT.BSL"), before);
        EXPECT_EQ(namesIn(dir), std::set<std::string>{"DEFAULT.BSL"});
    }
}

TEST_F(LogDeleteTest, ScratchGoesBesideALogKeptElsewhere) {
    fs::path programDir = dir / "program", logDir = dir / "logs";
    fs::create_directories(programDir);
    fs::create_directories(logDir);
    auto r = writeLog(logDir / "races.bsl", 3);

    FaultyOps ops;
    deleteRecord(logDir / "races.bsl", 2, ops);
    // Only one file is created, LOG.TMP in the log's own directory, and the program's directory
    // stays empty.
    ASSERT_EQ(ops.created.size(), 1u);
    EXPECT_EQ(ops.created[0], logDir / "LOG.TMP");
    EXPECT_EQ(fileBytes(logDir / "races.bsl"), r[0] + r[2]);
    EXPECT_TRUE(namesIn(programDir).empty());
    EXPECT_EQ(namesIn(logDir), std::set<std::string>{"races.bsl"});

    // A failed rename on a second delete leaves the result of the first delete and no scratch
    // file.
    ops.fail = Step::Rename;
    EXPECT_THROW(deleteRecord(logDir / "races.bsl", 1, ops), LogError);
    EXPECT_EQ(fileBytes(logDir / "races.bsl"), r[0] + r[2]);
    EXPECT_EQ(namesIn(logDir), std::set<std::string>{"races.bsl"});
}

// An existing LOG.TMP is renamed to the first unused LOG.TMP.N, here .2 because .1 is taken.
// deleteRecord returns that path, and returns nullopt when nothing was moved.
TEST_F(LogDeleteTest, ExistingScratchFileIsMovedAsideNeverOverwritten) {
    // What an interrupted delete left: perhaps the only copy of a log. One
    // moved aside before keeps its name too.
    auto other = writeLog(dir / "other.bsl", 4);
    fs::rename(dir / "other.bsl", dir / "LOG.TMP");
    writeFile(dir / "LOG.TMP.1", "moved aside before");
    auto r = writeLog(dir / "DEFAULT.BSL", 3);
    EXPECT_EQ(deleteRecord(dir / "DEFAULT.BSL", 1), dir / "LOG.TMP.2");
    EXPECT_EQ(fileBytes(dir / "DEFAULT.BSL"), r[1] + r[2]);
    EXPECT_EQ(fileBytes(dir / "LOG.TMP.2"), other[0] + other[1] + other[2] + other[3]);
    EXPECT_EQ(fileBytes(dir / "LOG.TMP.1"), "moved aside before");
    EXPECT_EQ(namesIn(dir), (std::set<std::string>{"DEFAULT.BSL", "LOG.TMP.1", "LOG.TMP.2"}));
    // Nothing is left to move the next time.
    EXPECT_EQ(deleteRecord(dir / "DEFAULT.BSL", 1), std::nullopt);
    EXPECT_EQ(fileBytes(dir / "DEFAULT.BSL"), r[2]);
}

// Here the failing rename is the move aside, so the delete stops before any change. Both files
// keep their bytes, and the message names LOG.TMP.
TEST_F(LogDeleteTest, AScratchFileThatCannotBeMovedAsideStopsTheDelete) {
    auto other = writeLog(dir / "other.bsl", 2);
    fs::rename(dir / "other.bsl", dir / "LOG.TMP");
    auto r = writeLog(dir / "DEFAULT.BSL", 3);
    FaultyOps ops;
    ops.fail = Step::Rename;
    ops.error = EACCES;
    try {
        deleteRecord(dir / "DEFAULT.BSL", 1, ops);
        ADD_FAILURE() << "no error";
    } catch (const LogError& e) {
        std::string message = e.what();
        EXPECT_EQ(message.rfind("The line was not deleted: could not move aside", 0), 0u) << message;
        EXPECT_NE(message.find("LOG.TMP"), std::string::npos) << message;
    }
    EXPECT_EQ(fileBytes(dir / "LOG.TMP"), other[0] + other[1]);
    EXPECT_EQ(fileBytes(dir / "DEFAULT.BSL"), r[0] + r[1] + r[2]);
    EXPECT_EQ(namesIn(dir), (std::set<std::string>{"DEFAULT.BSL", "LOG.TMP"}));
}

// Deleting through a symbolic link rewrites the file it points to and leaves the link a link.
TEST_F(LogDeleteTest, LinkedLogKeepsItsLink) {
    fs::create_directories(dir / "real");
    auto r = writeLog(dir / "real" / "a.bsl", 2);
    fs::create_symlink(dir / "real" / "a.bsl", dir / "link.bsl");
    deleteRecord(dir / "link.bsl", 1);
    EXPECT_TRUE(fs::is_symlink(dir / "link.bsl"));
    EXPECT_EQ(fileBytes(dir / "real" / "a.bsl"), r[1]);
}

// The rewritten log must keep the owner-only read and write permissions it had before the delete.
TEST_F(LogDeleteTest, KeepsThePermissionsOfTheLog) {
    writeLog(dir / "a.bsl", 2);
    fs::permissions(dir / "a.bsl", fs::perms::owner_read | fs::perms::owner_write);
    deleteRecord(dir / "a.bsl", 1);
    EXPECT_EQ(fs::status(dir / "a.bsl").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace pennant
