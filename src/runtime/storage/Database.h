#pragma once

#include <QSqlDatabase>
#include <QVariantMap>

#include <optional>

namespace nexavo {

/// A SQLite file, open for as long as this lives. The file and its folders are made when they are missing.
class Database
{
public:
    explicit Database(const QString& path);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Runs one statement with its named parameters (":name") bound. Gives the rows, or nothing on a failure.
    std::optional<QList<QVariantMap>> execute(const QString& statement, const QVariantMap& parameters = {});

    /// From here on, what the statements change holds only once committed: it is undone if this ends first.
    [[nodiscard]] bool begin();
    [[nodiscard]] bool commit();

private:
    QSqlDatabase m_connection;
    bool m_inTransaction = false;
};

} // namespace nexavo
