#include "settings/settings_file.h"

#include <algorithm>
#include <cerrno>

#include "base/file_replace.h"
#include "base/text.h"
#include "base/value_file.h"

namespace pennant {
namespace {

// A UTF-8 text; an older file written in the ANSI code page is converted.
std::string decode(std::string_view bytes) {
    if (!isValidUtf8(bytes)) return cp1252ToUtf8(bytes);
    // Editors on Windows put a byte-order mark in front of UTF-8 text.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    return std::string(bytes);
}

// No line of a settings file the program writes comes near this.
constexpr std::size_t kMaxLine = 4096;

bool hasOverlongLine(std::string_view bytes) {
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = std::min(bytes.find('\n', start), bytes.size());
        std::size_t len = end - start;
        if (len > 0 && bytes[end - 1] == '\r') --len;
        if (len > kMaxLine) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::optional<SettingsRecord> parseSettings(std::string_view bytes) {
    if (hasOverlongLine(bytes)) return std::nullopt;
    std::vector<Field> f = readFields(decode(bytes));
    if (f.size() < 4) return std::nullopt;
    SettingsRecord s;
    s.TaxRate = generalValue(f[0]);
    s.LogFileName = f[1].text;
    s.OpeningBalance = generalValue(f[2]);
    std::string_view flag = trimBlanks(f[3].text);
    if (!readTaxRate(f[0].text) || s.LogFileName.empty() || (flag != "True" && flag != "False")) return std::nullopt;
    s.StatusBarFlag = std::string(flag);
    // A missing or unreadable fifth line means off, and spoils nothing else.
    s.ExactOdds = f.size() > 4 && !f[4].quoted && trimBlanks(f[4].text) == "True";
    s.DecimalOdds = f.size() > 5 && !f[5].quoted && trimBlanks(f[5].text) == "True";
    return s;
}

std::string formatSettings(const SettingsRecord& settings) {
    ValueWriter w;
    w.value(settings.TaxRate);
    w.text(settings.LogFileName);
    w.value(settings.OpeningBalance);
    w.text(settings.StatusBarFlag);
    if (settings.ExactOdds || settings.DecimalOdds) w.text(settings.ExactOdds ? "True" : "False");
    if (settings.DecimalOdds) w.text("True");
    return w.str();
}

SettingsLoad readSettingsFile(const std::filesystem::path& programDir, FileOps& ops) {
    FileRead read = readSmallFile(programDir / SettingsFileName, kSmallFileLimit, ops);
    if (read.bytes) return {parseSettings(*read.bytes), std::nullopt};
    // Missing, or too long to be settings at all: the program's own
    // settings then, and saved over it as ever.
    if (read.error == ENOENT || read.error == EFBIG) return {};
    return {std::nullopt, FileOps::describe(read.error)};
}

std::optional<SettingsRecord> loadSettingsFile(const std::filesystem::path& programDir) {
    return readSettingsFile(programDir).settings;
}

std::optional<std::string> saveSettingsFile(const std::filesystem::path& programDir, const SettingsRecord& settings) {
    std::filesystem::path path = programDir / SettingsFileName;
    if (auto error = replaceFile(path, formatSettings(settings)))
        return "The settings could not be saved to " + path.string() + ": " + *error + ".";
    return std::nullopt;
}

}  // namespace pennant
