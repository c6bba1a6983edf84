// The values every window shares for the whole run: settings, the current
// log and its bookkeeping, the record buffer, the viewer's pick.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/dyn.h"
#include "log/log_record.h"

namespace pennant {

struct Project {
    // Where "Pennant.ini", a bare log name and "LOG.TMP" live.
    std::filesystem::path programDir;
    // The settings file could not be read at start-up: this run must not
    // overwrite what it could not see.
    bool settingsUnreadable = false;

    Dyn TaxRate = 9.0;
    std::string LogFileName = "DEFAULT.BSL";
    Dyn OpeningBalance = 0.0;
    std::string StatusBarFlag = "True";
    bool ExactOdds = false;    // odds taken as they are, not rounded to two decimals
    bool DecimalOdds = false;  // odds listed and read as decimal odds

    int LogRecordCount = 0;
    int BetsLoggedCount = 0;
    LogRecord LogRec;
    int PickedRecordNumber = 0;
    // The log and the stored bytes of the record an Edit took into the main
    // window: UPDATE LOG writes back only while that record is unchanged.
    std::filesystem::path PickedLogPath;
    std::string PickedRecordBytes;

    // A log name as the file system sees it: a bare name is in the program
    // directory, never in whatever directory happens to be current.
    std::filesystem::path resolve(const std::string& name) const {
        std::filesystem::path p(name);
        return p.is_absolute() ? p : programDir / p;
    }
    std::filesystem::path logPath() const { return resolve(LogFileName); }
};

// Reads the settings file of the program directory into the project. On
// any failure the project is left exactly as it was and false is returned;
// `unreadable`, when given, is set to why a file that is there could not
// be read.
bool loadSettings(Project& project, std::optional<std::string>* unreadable = nullptr);

// Replaces the settings file with the project's four values. Returns
// nullopt on success, otherwise a message for the user.
std::optional<std::string> saveSettings(const Project& project);

}  // namespace pennant
