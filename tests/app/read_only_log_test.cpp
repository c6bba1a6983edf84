// A log that cannot be written (a read-only file, or a read-only disk) can
// still be viewed and printed; every change to it says why it was refused
// and leaves the log, and the choice of log, as they were.
#include <gtest/gtest.h>

#include <cerrno>

#include "app/log_add.h"
#include "app/log_edit.h"
#include "app/log_window_fixture.h"
#include "app/print_commands.h"
#include "log/log_file.h"

namespace pennant {
namespace {

using namespace testing;

// The file system of a read-only disk: reading works, nothing else does.
class ReadOnlyOps : public FileOps {
public:
    int open(const fs::path& path, OpenMode mode) override {
        if (mode == OpenMode::Read || mode == OpenMode::Directory) return FileOps::open(path, mode);
        errno = EROFS;
        return -1;
    }
    bool rename(const fs::path&, const fs::path&) override { return errno = EROFS, false; }
    bool remove(const fs::path&) override { return errno = EROFS, false; }
};

class ReadOnlyLog : public LogWindowTest {
protected:
    ReadOnlyOps readOnly;
    LogViewerState viewer;
    std::string before;

    void SetUp() override {
        LogWindowTest::SetUp();
        project.LogFileName = "SEASON.BSL";
        enter("Single", {{"Arkle", "2/1", Result::Win}});
        mnuAdd_Click(m);
        before = fileBytes(dir / "SEASON.BSL");
        viewer.fill(project, readOnly);
    }
    bool toldCannotBeWritten() const {
        return !platform.messages.empty() &&
               platform.messages.back().text.find("cannot be written") != std::string::npos;
    }
};

TEST_F(ReadOnlyLog, IsShownAndPrinted) {
    EXPECT_EQ(viewer.recordCount(), 1);
    int printed = 0;
    platform.onPrint = [&](const PrintDocument&) { return ++printed, true; };
    printCurrentLog(project, platform, readOnly);
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ReadOnlyLog, DeleteAndEditSaySoAndChangeNothing) {
    for (const char* mode : {"delete", "edit"}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(pickAction(viewer, m, 1, mode, readOnly), PickOutcome::Refill);
        EXPECT_TRUE(toldCannotBeWritten());
        EXPECT_FALSE(m.editState);
        EXPECT_EQ(fileBytes(dir / "SEASON.BSL"), before);
        EXPECT_EQ(project.LogFileName, "SEASON.BSL");
    }
}

TEST_F(ReadOnlyLog, UpdateLogSaysSoAndKeepsTheEdit) {
    ASSERT_EQ(pickAction(viewer, m, 1, "edit"), PickOutcome::Edited);
    m.clickOption(FrmMain::optionFor(0, Result::Lose));
    Command3_Click(m, readOnly);
    EXPECT_TRUE(toldCannotBeWritten());
    EXPECT_TRUE(m.editState);
    EXPECT_EQ(fileBytes(dir / "SEASON.BSL"), before);
    EXPECT_EQ(project.LogFileName, "SEASON.BSL");
}

}  // namespace
}  // namespace pennant
