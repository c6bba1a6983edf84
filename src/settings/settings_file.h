// "Pennant.ini": the tax rate, the current log, its opening balance and
// whether the status bar is shown, one value per line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/dyn.h"
#include "base/file_ops.h"

namespace pennant {

inline constexpr const char* SettingsFileName = "Pennant.ini";

struct SettingsRecord {
    Dyn TaxRate = 9.0;
    std::string LogFileName = "DEFAULT.BSL";
    Dyn OpeningBalance = 0.0;
    std::string StatusBarFlag = "True";
    // A fifth line "True", written only while it is on, so a file that
    // never used it keeps its four lines.
    bool ExactOdds = false;
    // A sixth line "True" while decimal odds are on (the fifth then written
    // too, "True" or "False").
    bool DecimalOdds = false;

    friend bool operator==(const SettingsRecord&, const SettingsRecord&) = default;
};

// The four values of a settings file's bytes (UTF-8, or Windows-1252 when
// they are not valid UTF-8). nullopt when there are fewer than four, or
// when one would break the program later: a tax rate that is not a number
// or is 100 or more, a flag other than True or False, an empty log name.
std::optional<SettingsRecord> parseSettings(std::string_view bytes);

// The file's bytes: four lines, CR LF, UTF-8.
std::string formatSettings(const SettingsRecord& settings);

// The settings file of a program directory, read once: the settings, or
// nullopt when it is missing, cannot be read, or is not usable (as
// parseSettings, a file far too long among them); and, when it is there
// but cannot be read (a read error, or a name that is not a plain file),
// why not.
struct SettingsLoad {
    std::optional<SettingsRecord> settings;
    std::optional<std::string> failure;
};
SettingsLoad readSettingsFile(const std::filesystem::path& programDir, FileOps& ops = systemFileOps());

// readSettingsFile's settings alone.
std::optional<SettingsRecord> loadSettingsFile(const std::filesystem::path& programDir);

// Replaces the file with these four values. Returns nullopt on success,
// otherwise a message for the user; the old file then stays.
std::optional<std::string> saveSettingsFile(const std::filesystem::path& programDir, const SettingsRecord& settings);

}  // namespace pennant
