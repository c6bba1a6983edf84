// The one atomic replace: whatever step fails, the target is the old file
// and no scratch file is left; on success the file and its directory are
// synced before the replace counts as done.
#include "base/file_replace.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace pennant {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

// The real file system, recording syncs and failing the one step it is told.
class StepOps : public FileOps {
public:
    // The step to fail next; it is cleared once it fires.
    std::optional<ReplaceStep> fail;
    std::vector<std::string> synced;  // "file" or "directory", in order

    // The scratch file is opened with CreateNew, so failing that mode fails scratch creation. A
    // directory descriptor is remembered so that sync can tell the directory sync from the file
    // sync.
    int open(const fs::path& path, OpenMode mode) override {
        if (mode == OpenMode::CreateNew && failing(ReplaceStep::CreateScratch)) return -1;
        int fd = FileOps::open(path, mode);
        if (mode == OpenMode::Directory) directory_ = fd;
        return fd;
    }
    // A failed write still puts half the bytes into the scratch file. That partial content must
    // never reach the target.
    bool writeAt(int fd, const char* b, std::size_t n, std::int64_t at) override {
        if (!failing(ReplaceStep::Write)) return FileOps::writeAt(fd, b, n, at);
        FileOps::writeAt(fd, b, n / 2, at);  // a full disk takes half
        return false;
    }
    bool sync(int fd) override {
        if (failing(ReplaceStep::Sync)) return false;
        synced.push_back(fd == directory_ ? "directory" : "file");
        return FileOps::sync(fd);
    }
    // The real descriptor is closed even when failure is reported, so only the result is false and
    // no descriptor is left open.
    bool close(int fd) override {
        bool ok = FileOps::close(fd);
        return failing(ReplaceStep::Close) ? false : ok;
    }
    bool rename(const fs::path& from, const fs::path& to) override {
        return failing(ReplaceStep::Rename) ? false : FileOps::rename(from, to);
    }

private:
    // Fires at most once. Resetting fail lets the clean-up calls that follow work on the real file
    // system, and ENOSPC is the error the replace must then report.
    bool failing(ReplaceStep step) {
        if (fail != step) return false;
        fail.reset();  // the clean-up that follows must work
        errno = ENOSPC;
        return true;
    }
    // -2 matches neither a real descriptor nor the -1 an open returns on error, so before a
    // directory is opened every sync counts as a file sync.
    int directory_ = -2;
};

// One entry left means the scratch file was renamed over the target, and the sync list shows the
// file synced before the directory.
TEST(AtomicReplace, WritesSyncsRenamesAndSyncsTheDirectory) {
    TempDir dir;
    dir.write("slip.slp", "old");
    StepOps ops;
    EXPECT_EQ(replaceFile(dir / "slip.slp", "new content", ops), std::nullopt);
    EXPECT_EQ(dir.read("slip.slp"), "new content");
    EXPECT_EQ(dir.entries(), 1u);
    EXPECT_EQ(ops.synced, (std::vector<std::string>{"file", "directory"}));
}

TEST(AtomicReplace, AFailedStepLeavesTheOldFileAndNoScratch) {
    for (ReplaceStep step :
         {ReplaceStep::CreateScratch, ReplaceStep::Write, ReplaceStep::Sync, ReplaceStep::Close, ReplaceStep::Rename}) {
        TempDir dir;
        dir.write("Pennant.ini", "old");
        StepOps ops;
        ops.fail = step;
        std::optional<std::string> error = replaceFile(dir / "Pennant.ini", "new content", ops);
        ASSERT_TRUE(error) << static_cast<int>(step);
        // For every failed step, the reported text describes the errno that the step set.
        EXPECT_EQ(*error, FileOps::describe(ENOSPC));
        EXPECT_EQ(dir.read("Pennant.ini"), "old") << static_cast<int>(step);
        EXPECT_EQ(dir.entries(), 1u) << static_cast<int>(step);
    }
}

// A scratch name given explicitly must be created new, so an existing LOG.TMP fails the
// CreateScratch step with EEXIST. Both files keep their bytes.
TEST(AtomicReplace, ANamedScratchThatExistsIsNeverOverwritten) {
    TempDir dir;
    dir.write("DEFAULT.BSL", "log");
    dir.write("LOG.TMP", "someone's only copy");
    std::optional<ReplaceFailure> failure =
        atomicReplace(dir / "DEFAULT.BSL", [](int) { return true; }, {dir / "LOG.TMP", -1});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step, ReplaceStep::CreateScratch);
    EXPECT_EQ(failure->error, EEXIST);
    EXPECT_EQ(dir.read("LOG.TMP"), "someone's only copy");
    EXPECT_EQ(dir.read("DEFAULT.BSL"), "log");
}

// Replacing through a symlink writes the file it points to. The link remains a link, and the file
// keeps its owner-only permissions.
TEST(AtomicReplace, AReplacedFileKeepsItsLinkAndPermissions) {
    TempDir dir;
    fs::create_directory(dir / "real");
    dir.write("real/Pennant.ini", "old");
    fs::permissions(dir / "real" / "Pennant.ini", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(dir / "real" / "Pennant.ini", dir / "Pennant.ini");
    EXPECT_EQ(replaceFile(dir / "Pennant.ini", "new"), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(dir / "Pennant.ini"));
    EXPECT_EQ(dir.read("real/Pennant.ini"), "new");
    EXPECT_EQ(fs::status(dir / "real" / "Pennant.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

// A leftover slip.slp.tmp does not block the save, and after it only the target remains.
TEST(AtomicReplace, AScratchFileLeftByAKilledSaveIsReplacedByTheNext) {
    TempDir dir;
    dir.write("slip.slp", "old");
    dir.write("slip.slp.tmp", "half a sav");
    EXPECT_EQ(replaceFile(dir / "slip.slp", "new"), std::nullopt);
    EXPECT_EQ(dir.read("slip.slp"), "new");
    EXPECT_EQ(dir.entries(), 1u);
}

// An exception from the writer passes out of atomicReplace, yet the scratch file is removed and
// the log keeps its content.
TEST(AtomicReplace, AWriterThatThrowsLeavesNoScratch) {
    TempDir dir;
    dir.write("DEFAULT.BSL", "log");
    EXPECT_THROW(atomicReplace(dir / "DEFAULT.BSL", [](int) -> bool { throw std::runtime_error("read failed"); }),
                 std::runtime_error);
    EXPECT_EQ(dir.read("DEFAULT.BSL"), "log");
    EXPECT_EQ(dir.entries(), 1u);
}

}  // namespace
}  // namespace pennant
