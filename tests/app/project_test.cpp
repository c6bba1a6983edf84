/*
 * Checks that loading Pennant.ini from the program directory changes the project only when the
 * whole file reads, and that saving a default project writes the expected file.
 */
#include "app/project.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace pennant {
namespace {

using testing::fixture;
using testing::TempDir;

TEST(ProjectSettings, LoadIsAllOrNothing) {
    TempDir dir;
    Project p;
    p.programDir = dir.path();
    p.TaxRate = 12.0;
    EXPECT_FALSE(loadSettings(p));  // no file yet
    // One value that does not read fails the load, and none of the file's readable values reach
    // the project.
    dir.write("Pennant.ini", " 15 \r\nOTHER.BSL\r\n 5 \r\nMaybe\r\n");
    EXPECT_FALSE(loadSettings(p));
    EXPECT_EQ(p.TaxRate, Dyn(12.0));
    EXPECT_EQ(p.LogFileName, "DEFAULT.BSL");
    EXPECT_EQ(p.OpeningBalance, Dyn(0.0));

    dir.write("Pennant.ini", fixture("settings/typed.ini"));
    EXPECT_TRUE(loadSettings(p));
    EXPECT_EQ(p.TaxRate, Dyn(17.5));
    EXPECT_EQ(p.LogFileName, "/home/punter/Pennant Logs/Season 2026.bsl");
    EXPECT_EQ(p.OpeningBalance, Dyn(250.0));
    EXPECT_EQ(p.StatusBarFlag, "False");
}

TEST(ProjectSettings, SaveWritesTheProjectsFourValues) {
    TempDir dir;
    Project p;
    p.programDir = dir.path();
    EXPECT_EQ(saveSettings(p), std::nullopt);
    EXPECT_EQ(dir.read("Pennant.ini"), fixture("settings/defaults.ini"));
}

}  // namespace
}  // namespace pennant
