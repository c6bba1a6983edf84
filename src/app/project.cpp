/*
 * Moves the settings between the settings file in programDir and the Project. loadSettings copies
 * all six values only when readSettingsFile yields a record. saveSettings writes the same six
 * back, unless start-up marked the file unreadable.
 */
#include "app/project.h"

#include "settings/settings_file.h"

namespace pennant {

bool loadSettings(Project& project, std::optional<std::string>* unreadable) {
    SettingsLoad load = readSettingsFile(project.programDir);
    // The failure is passed out before the record is checked, so the caller gets it whether or not
    // settings came back.
    if (unreadable) *unreadable = load.failure;
    const std::optional<SettingsRecord>& s = load.settings;
    if (!s) return false;
    project.TaxRate = s->TaxRate;
    project.LogFileName = s->LogFileName;
    project.OpeningBalance = s->OpeningBalance;
    project.StatusBarFlag = s->StatusBarFlag;
    project.ExactOdds = s->ExactOdds;
    project.DecimalOdds = s->DecimalOdds;
    return true;
}

std::optional<std::string> saveSettings(const Project& project) {
    if (project.settingsUnreadable)
        return "The settings were not saved: the settings file " + (project.programDir / SettingsFileName).string() +
               " could not be read when the program started, so it is left as it is.";
    return saveSettingsFile(project.programDir, {project.TaxRate, project.LogFileName, project.OpeningBalance,
                                                 project.StatusBarFlag, project.ExactOdds, project.DecimalOdds});
}

}  // namespace pennant
