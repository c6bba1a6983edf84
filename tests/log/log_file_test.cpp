/*
 * Exercises the record-level log file API: counting, reading whole or single records, appending,
 * replacing, and refusing files that are not logs. A log is a run of 223-byte records, with a hard
 * limit of 32,765. TempDirTest supplies the scratch directory `dir`, and writeLog fills a log with
 * numbered sample records. FaultyOps is passed in place of the real file operations to fail one
 * named step, so each change can be checked to leave the log byte for byte as it was, or to report
 * that the undo failed.
 */
#include "log/log_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "log/log_test_support.h"

namespace pennant {
namespace {

using namespace testing;
using LogFileTest = TempDirTest;
using Step = FaultyOps::Step;

// The count rounds to the nearest whole record, so a tail of 112 bytes or more counts as one: 334
// bytes is 223 + 111 and gives 1, while 335 gives 2.
TEST_F(LogFileTest, CountRoundsLengthToNearestRecord) {
    struct Case {
        std::size_t bytes;
        std::int64_t records;
    } cases[] = {{0, 0}, {111, 0}, {112, 1}, {223, 1}, {334, 1}, {335, 2}, {2230, 10}};
    for (auto c : cases) {
        writeFile(dir / "a.bsl", std::string(c.bytes, 'x'));
        EXPECT_EQ(countRecords(dir / "a.bsl"), c.records) << c.bytes << " bytes";
    }
}

// Every read and the replace on a missing log throw LogMissing and create no file; only
// ensureLogExists creates it, and it is left empty.
TEST_F(LogFileTest, MissingLogIsItsOwnError) {
    EXPECT_THROW(countRecords(dir / "none.bsl"), LogMissing);
    EXPECT_THROW(readRecord(dir / "none.bsl", 1), LogMissing);
    EXPECT_THROW(readAllRecords(dir / "none.bsl"), LogMissing);
    EXPECT_THROW(replaceRecord(dir / "none.bsl", 1, LogRecord()), LogMissing);
    EXPECT_FALSE(fs::exists(dir / "none.bsl"));
    ensureLogExists(dir / "none.bsl");
    EXPECT_EQ(fs::file_size(dir / "none.bsl"), 0u);
}

// Record numbers start at 1, so 0 and one past the count both throw. readRecordBytes returns the
// raw 223 bytes, and readRecord parses them, with names padded by blanks to the field's width.
TEST_F(LogFileTest, ReadsRecordsSinglyAndAllAtOnce) {
    auto records = writeLog(dir / "a.bsl", 3);
    EXPECT_EQ(readRecordBytes(dir / "a.bsl", 2), records[1]);
    EXPECT_EQ(readRecord(dir / "a.bsl", 3).SelName[0], "Bet 3      ");
    EXPECT_EQ(readAllRecordBytes(dir / "a.bsl"), records);
    auto all = readAllRecords(dir / "a.bsl");
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].SelName[0], "Bet 1      ");
    EXPECT_THROW(readRecord(dir / "a.bsl", 0), LogError);
    EXPECT_THROW(readRecord(dir / "a.bsl", 4), LogError);
}

// 223 + 112 = 335 bytes count as two records, and the second reads as its 112 bytes followed by
// 111 blanks to make a full record.
TEST_F(LogFileTest, PartialLastRecordReadsPaddedWithBlanks) {
    auto records = writeLog(dir / "a.bsl", 2);
    writeFile(dir / "a.bsl", records[0] + records[1].substr(0, 112));  // 335 bytes: 2 records
    std::string expected = records[1].substr(0, 112) + std::string(111, ' ');
    EXPECT_EQ(readRecordBytes(dir / "a.bsl", 2), expected);
    EXPECT_EQ(readAllRecordBytes(dir / "a.bsl").back(), expected);
}

// recordsOf parses copies and LogRecordReader views the same bytes in place; the two must agree
// for an accented name and a pound sign as well as plain text.
TEST(LogRecordReader, ViewsReadAsTheRecordsDo) {
    LogRecord accented = sampleRecord("Beauté");
    accented.setLogOpeningBalance("£100");
    LogRecord plain = sampleRecord("Red Rum", "12.50", "2.00");
    plain.setTaxPaid("0.18");
    std::string bytes = plain.toBytes() + accented.toBytes() + plain.toBytes();
    struct Case {
        std::size_t length;
        std::size_t records;
    } cases[] = {{bytes.size(), 3}, {bytes.size() - 100, 3}, {bytes.size() - 112, 2}, {0, 0}};
    for (auto c : cases) {
        std::string_view file = std::string_view(bytes).substr(0, c.length);
        std::vector<LogRecord> records = recordsOf(file);
        LogRecordReader reader(file);
        ASSERT_EQ(records.size(), c.records) << c.length;
        ASSERT_EQ(reader.count(), c.records) << c.length;
        for (std::size_t k = 0; k < c.records; ++k) EXPECT_EQ(reader[k], LogRecordView(records[k])) << k;
    }
    EXPECT_EQ(LogRecordReader(bytes)[1].SelName[0], "Beauté     ");
}

// appendRecord creates a missing log and returns the 1-based number of the record it wrote.
TEST_F(LogFileTest, AppendCreatesMissingLogAndAddsAtTheEnd) {
    fs::path log = dir / "new.bsl";
    EXPECT_EQ(appendRecord(log, sampleRecord("First")), 1);
    EXPECT_EQ(appendRecord(log, sampleRecord("Second")), 2);
    EXPECT_EQ(fileBytes(log), sampleRecord("First").toBytes() + sampleRecord("Second").toBytes());
}

// Ten records end at byte 2230, so the eleventh starts there and the file grows to 2453.
TEST_F(LogFileTest, AppendAfterTenRecordsWritesAtByte2230) {
    auto records = writeLog(dir / "a.bsl", 10);
    EXPECT_EQ(appendRecord(dir / "a.bsl", sampleRecord("Eleventh")), 11);
    std::string bytes = fileBytes(dir / "a.bsl");
    ASSERT_EQ(bytes.size(), 2453u);
    EXPECT_EQ(bytes.substr(2230), sampleRecord("Eleventh").toBytes());
}

// The 50-byte tail is padded with 173 blanks into a full second record, so the appended record is
// number 3 even though 273 bytes count as one record.
TEST_F(LogFileTest, AppendPadsPartialRecordFirst) {
    auto records = writeLog(dir / "a.bsl", 2);
    writeFile(dir / "a.bsl", records[0] + records[1].substr(0, 50));  // 273 bytes
    EXPECT_EQ(appendRecord(dir / "a.bsl", sampleRecord("Third")), 3);
    EXPECT_EQ(fileBytes(dir / "a.bsl"),
              records[0] + records[1].substr(0, 50) + std::string(173, ' ') + sampleRecord("Third").toBytes());
}

// At 32,764 records one more is allowed; after that LogFull is thrown and the size is unchanged.
TEST_F(LogFileTest, LogNeverGrowsPast32765Records) {
    fs::path log = dir / "big.bsl";
    writeFile(log, std::string(32764 * 223, ' '));
    EXPECT_EQ(appendRecord(log, sampleRecord("Last")), 32765);
    EXPECT_THROW(appendRecord(log, sampleRecord("Too many")), LogFull);
    EXPECT_EQ(fs::file_size(log), 32765u * 223);

    // A partial record would be padded to the 32,765th: full as well.
    writeFile(log, std::string(32764 * 223 + 1, ' '));
    EXPECT_THROW(appendRecord(log, sampleRecord("Too many")), LogFull);
    EXPECT_EQ(fs::file_size(log), 32764u * 223 + 1);
}

TEST_F(LogFileTest, FailedAppendLeavesNothingWritten) {
    auto records = writeLog(dir / "a.bsl", 2);
    writeFile(dir / "a.bsl", records[0] + records[1].substr(0, 50));
    std::string before = fileBytes(dir / "a.bsl");
    // The partial tail is part of `before`, so any padding written before the failing step must be
    // undone as well.
    for (Step step : {Step::OpenLog, Step::Size, Step::Write, Step::Sync}) {
        FaultyOps ops;
        ops.fail = step;
        EXPECT_THROW(appendRecord(dir / "a.bsl", sampleRecord("Third"), ops), LogError);
        EXPECT_EQ(fileBytes(dir / "a.bsl"), before) << static_cast<int>(step);
    }
}

// When the write fails on a log that did not exist, the file that was created is removed, and the
// system's text for ENOSPC appears in the message.
TEST_F(LogFileTest, FailedAppendToMissingLogLeavesNoFile) {
    FaultyOps ops;
    ops.fail = Step::Write;
    ops.error = ENOSPC;
    try {
        appendRecord(dir / "new.bsl", sampleRecord("First"), ops);
        FAIL() << "no error";
    } catch (const LogError& e) {
        EXPECT_NE(std::string(e.what()).find("No space left on device"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(namesIn(dir).empty());
}

// Replacing a line past the end throws and does not grow the file, which stays at 3 × 223 = 669
// bytes.
TEST_F(LogFileTest, ReplaceWritesInPlace) {
    auto records = writeLog(dir / "a.bsl", 3);
    replaceRecord(dir / "a.bsl", 2, sampleRecord("Changed"));
    EXPECT_EQ(fileBytes(dir / "a.bsl"), records[0] + sampleRecord("Changed").toBytes() + records[2]);
    EXPECT_THROW(replaceRecord(dir / "a.bsl", 4, sampleRecord("Beyond")), LogError);
    EXPECT_EQ(fs::file_size(dir / "a.bsl"), 669u);
}

TEST_F(LogFileTest, FailedReplaceKeepsTheOldRecord) {
    auto records = writeLog(dir / "a.bsl", 3);
    std::string before = fileBytes(dir / "a.bsl");
    // Each pass fails one step of the replace; the old record must remain in every case.
    for (Step step : {Step::OpenLog, Step::Read, Step::Write, Step::Sync}) {
        FaultyOps ops;
        ops.fail = step;
        EXPECT_THROW(replaceRecord(dir / "a.bsl", 2, sampleRecord("Changed"), ops), LogError);
        EXPECT_EQ(fileBytes(dir / "a.bsl"), before) << static_cast<int>(step);
    }
}

// A disk that fails the save, and then the undo too.
struct SaveAndUndoFail : FaultyOps {
    // Fails the sync, so a change must be undone, and every truncate too, so the undo fails.
    SaveAndUndoFail() { fail = Step::Sync; }
    // Sets errno to EIO and reports failure for each truncate call.
    bool truncate(int, std::int64_t) override {
        errno = EIO;
        return false;
    }
};

// When both the save and the undo fail, append and replace throw LogUnsettled rather than a plain
// LogError, and the message says the log could not be put back. The log is rewritten with two
// records before each change.
TEST_F(LogFileTest, AFailedUndoSaysTheChangeMayBeInTheLog) {
    fs::path log = dir / "DEFAULT.BSL";
    std::vector<std::function<void(FileOps&)>> changes = {
        [&](FileOps& ops) { appendRecord(log, sampleRecord("Added"), ops); },
        [&](FileOps& ops) { replaceRecord(log, 1, sampleRecord("Added"), ops); },
    };
    for (auto& change : changes) {
        writeLog(log, 2);
        SaveAndUndoFail ops;
        try {
            change(ops);
            ADD_FAILURE() << "no error";
        } catch (const LogUnsettled& e) {
            EXPECT_NE(std::string(e.what()).find("could not be put back"), std::string::npos) << e.what();
        }
    }
}

TEST_F(LogFileTest, TheFirstAddSyncsTheNewLogsDirectory) {
    // Passes every call through to the real FileOps and counts the opens made in directory mode.
    struct DirectorySyncs : FileOps {
        int count = 0;
        int open(const fs::path& path, OpenMode mode) override {
            if (mode == OpenMode::Directory) ++count;
            return FileOps::open(path, mode);
        }
    };
    DirectorySyncs ops;
    appendRecord(dir / "new.bsl", sampleRecord("First"), ops);
    // Creating the log opens its directory once; a later append to the existing log opens no
    // directory.
    EXPECT_EQ(ops.count, 1);
    appendRecord(dir / "new.bsl", sampleRecord("Second"), ops);
    EXPECT_EQ(ops.count, 1);
}

// A directory with a log's name is refused by both reads and appends.
TEST_F(LogFileTest, DirectoryIsNoLog) {
    fs::create_directory(dir / "folder.bsl");
    EXPECT_THROW(countRecords(dir / "folder.bsl"), LogError);
    EXPECT_THROW(appendRecord(dir / "folder.bsl", sampleRecord("x")), LogError);
}

// A pipe opened for reading waits for a writer that never comes: every use
// of such a name must fail at once, saying what it is.
TEST_F(LogFileTest, PipesAndDevicesAreRefusedBeforeTheyAreOpened) {
    // Each of the six operations must throw a LogError naming the kind of file, for a pipe, a
    // device and a directory alike.
    ASSERT_EQ(mkfifo((dir / "pipe.bsl").c_str(), 0666), 0);
    struct Case {
        fs::path path;
        const char* words;
    };
    for (const Case& c : {Case{dir / "pipe.bsl", "a pipe, a device"}, Case{"/dev/null", "a pipe, a device"},
                          Case{dir, "directory"}}) {
        SCOPED_TRACE(c.path.string());
        std::vector<std::function<void()>> uses = {
            [&] { countRecords(c.path); },
            [&] { ensureLogExists(c.path); },
            [&] { readLogBytes(c.path); },
            [&] { appendRecord(c.path, sampleRecord("x")); },
            [&] { replaceRecord(c.path, 1, sampleRecord("x")); },
            [&] { deleteRecord(c.path, 1); },
        };
        for (auto& use : uses) {
            try {
                use();
                ADD_FAILURE() << "no error";
            } catch (const LogError& e) {
                EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
            }
        }
    }
    // None of the operations replaced the pipe with a regular file.
    EXPECT_EQ(fs::status(dir / "pipe.bsl").type(), fs::file_type::fifo);
}

TEST_F(LogFileTest, ALogPastTheMostRecordsIsNeverReadWhole) {
    fs::path log = dir / "huge.bsl";
    writeFile(log, "");
    // The size is past the limit, and the refusal to read comes with the "more than 32,765 bets"
    // message. A log of exactly 32,765 records still reads whole.
    fs::resize_file(log, 32766u * 223 + 1);  // sparse: no disk space used
    try {
        readLogBytes(log);
        ADD_FAILURE() << "no error";
    } catch (const LogError& e) {
        EXPECT_NE(std::string(e.what()).find("more than 32,765 bets"), std::string::npos) << e.what();
    }
    EXPECT_THROW(readAllRecords(log), LogError);
    fs::resize_file(log, 32765u * 223);
    EXPECT_EQ(readAllRecords(log).size(), 32765u);
}

}  // namespace
}  // namespace pennant
