#pragma once

#include <QString>

namespace nexavo {

/// The copy of the user's settings in `NexaData/UserSettings.db`. Nothing reads it back: that the file exists
/// is what marks a phone on which the settings have been completed.
class SettingsDatabase
{
public:
    struct Row
    {
        QString firstName;
        QString lastName;
        int languageId = 0;
        int countryId = 0;
        bool vibrates = false;
        QString phone;
    };

    static bool exists();
    /// Adds a row, with 1 for its language, its country and its last vehicle.
    [[nodiscard]] static bool insert(Row row);
    /// Rewrites every row.
    [[nodiscard]] static bool update(const Row& row);
};

} // namespace nexavo
