#include "core/settings/SettingsDatabase.h"

#include "runtime/storage/Database.h"
#include "runtime/storage/Files.h"

#include <QFile>

namespace nexavo {
namespace {

QString path()
{
    return files::documentPath("NexaData/UserSettings.db");
}

} // namespace

bool SettingsDatabase::exists()
{
    return QFile::exists(path());
}

SettingsDatabase::SettingsDatabase() : m_database(std::make_unique<Database>(path())) {}

SettingsDatabase::~SettingsDatabase()
{
    m_database.reset();
    // Only the file's existence tells a returning user, so a write that did not hold takes it away again.
    if (!m_committed && !m_existed)
        QFile::remove(path());
}

bool SettingsDatabase::write(const QString& statement, const Row& row, int lastDevice)
{
    return m_database->begin() &&
           m_database->execute(
               "CREATE TABLE IF NOT EXISTS 'config' ('FIRST_NAME' VARCHAR, 'LAST_NAME' VARCHAR, "
               "'LANGUAGE_ID' INT, 'COUNTRY_ID' INT, 'ISVIBRATE' BOOL, 'LAST_DEVICE' INT, "
               "'ID_USER' INT, 'NUMBERPHONE' VARCHAR)") &&
           m_database->execute(statement, {{":firstname", row.firstName},
                                           {":lastname", row.lastName},
                                           {":languageid", row.languageId},
                                           {":countryid", row.countryId},
                                           {":isvibrates", row.vibrates},
                                           {":lastdevice", lastDevice},
                                           {":iduser", 0},
                                           {":numberphone", row.phone}});
}

bool SettingsDatabase::insert(Row row)
{
    row.languageId = 1;
    row.countryId = 1;
    return write("INSERT INTO 'config' VALUES (:firstname, :lastname, :languageid, :countryid, :isvibrates, "
                 ":lastdevice, :iduser, :numberphone)",
                 row, 1);
}

bool SettingsDatabase::update(const Row& row)
{
    return write(
        "UPDATE 'config' SET FIRST_NAME = :firstname, LAST_NAME = :lastname, LANGUAGE_ID = :languageid, "
        "COUNTRY_ID = :countryid, ISVIBRATE = :isvibrates, LAST_DEVICE = :lastdevice, ID_USER = :iduser, "
        "NUMBERPHONE = :numberphone WHERE ID_USER = 0",
        row, 0);
}

bool SettingsDatabase::commit()
{
    m_committed = m_database->commit();
    return m_committed;
}

} // namespace nexavo
