// Opening a name that another program turns into a pipe at the same moment:
// the open never waits for a writer, and whatever it returns is a plain file.
#include "base/file_ops.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "support/temp_dir.h"

namespace pennant {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

TEST(FileOpsOpen, ANameSwappedForAPipeIsNeverOpenedAsOne) {
    TempDir dir;
    fs::path name = dir / "DEFAULT.BSL", plain = dir / "plain", pipe = dir / "pipe";
    dir.write("plain", "x");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::copy_file(plain, name);

    std::atomic<bool> done{false};
    std::thread swapper([&] {
        // The name is a plain file and a pipe by turns, as fast as renames go.
        for (bool toPipe = true; !done; toPipe = !toPipe) {
            std::error_code ec;
            fs::path from = toPipe ? pipe : plain;
            fs::create_hard_link(from, dir / "next", ec);
            fs::rename(dir / "next", name, ec);
        }
    });
    FileOps ops;
    int plainOpens = 0, refused = 0;
    // Until both have been met often, however the two threads are scheduled.
    for (int k = 0; k < 1000000 && (plainOpens < 300 || refused < 300); ++k) {
        for (OpenMode mode : {OpenMode::Read, OpenMode::ReadWrite, OpenMode::Append}) {
            int fd = ops.open(name, mode);
            if (fd < 0) {
                EXPECT_EQ(errno, kNotPlainFile);
                ++refused;
                continue;
            }
            struct stat st;
            EXPECT_EQ(::fstat(fd, &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            ++plainOpens;
            ops.close(fd);
        }
    }
    done = true;
    swapper.join();
    EXPECT_GT(plainOpens, 0);
    EXPECT_GT(refused, 0);
}

TEST(FileOpsOpen, WhatIsNotAPlainFileIsRefusedForEveryUse) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    struct Case {
        fs::path path;
        int error;
    } cases[] = {{dir / "pipe", kNotPlainFile}, {"/dev/null", kNotPlainFile}, {dir.path(), EISDIR}};
    for (const Case& c : cases) {
        for (OpenMode mode : {OpenMode::Read, OpenMode::ReadWrite, OpenMode::Create, OpenMode::Append}) {
            SCOPED_TRACE(c.path.string() + " " + std::to_string(static_cast<int>(mode)));
            FileOps ops;
            EXPECT_EQ(ops.open(c.path, mode), -1);
            EXPECT_EQ(errno, c.error);
        }
    }
}

}  // namespace
}  // namespace pennant
