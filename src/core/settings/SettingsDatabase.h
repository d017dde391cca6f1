#pragma once

#include <QString>

#include <memory>

namespace nexavo {

class Database;

/// The copy of the user's settings in `NexaData/UserSettings.db`. Nothing reads it back: that the file exists
/// is what marks a phone on which the settings have been completed.
///
/// A write holds once committed. Until then, and when this ends first, the phone is as it was, down to the
/// file's absence.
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

    SettingsDatabase();
    ~SettingsDatabase();
    Q_DISABLE_COPY_MOVE(SettingsDatabase)

    /// Adds a row, with 1 for its language, its country and its last vehicle.
    [[nodiscard]] bool insert(Row row);
    /// Rewrites every row.
    [[nodiscard]] bool update(const Row& row);
    [[nodiscard]] bool commit();

private:
    [[nodiscard]] bool write(const QString& statement, const Row& row, int lastDevice);

    const bool m_existed = exists();
    std::unique_ptr<Database> m_database;
    bool m_committed = false;
};

} // namespace nexavo
