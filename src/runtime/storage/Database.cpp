/*
 * Runs SQL statements on one SQLite file over a connection with a random name, so that several
 * instances can be open side by side. The constructor does not report a failed open: it shows
 * later, when `execute` gives nothing and `begin` gives false. The flag that `begin` sets and
 * `commit` clears tells the destructor whether to roll back.
 */
#include "runtime/storage/Database.h"

#include "runtime/storage/Files.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace nexavo {

Database::Database(const QString& path)
    : m_connection(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString()))
{
    m_connection.setDatabaseName(path);
    if (files::makeFolderOf(path))
        m_connection.open();
}

Database::~Database()
{
    if (m_inTransaction)
        m_connection.rollback();
    const QString name = m_connection.connectionName();
    // The member lets go of the connection first, as `removeDatabase` expects no copy of it to be
    // in use.
    m_connection = {};
    QSqlDatabase::removeDatabase(name);
}

std::optional<QList<QVariantMap>> Database::execute(const QString& statement, const QVariantMap& parameters)
{
    if (!m_connection.isOpen())
        return std::nullopt;
    QSqlQuery query(m_connection);
    if (!query.prepare(statement))
        return std::nullopt;
    for (const auto& [name, value] : parameters.asKeyValueRange())
        query.bindValue(name, value);
    if (!query.exec())
        return std::nullopt;

    QList<QVariantMap> rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        QVariantMap& row = rows.emplace_back();
        for (int column = 0; column < record.count(); ++column)
            row.insert(record.fieldName(column), record.value(column));
    }
    return rows;
}

bool Database::begin()
{
    m_inTransaction = m_connection.isOpen() && m_connection.transaction();
    return m_inTransaction;
}

bool Database::commit()
{
    // A failed commit leaves the flag set, so the destructor still rolls back.
    if (!m_inTransaction || !m_connection.commit())
        return false;
    m_inTransaction = false;
    return true;
}

} // namespace nexavo
