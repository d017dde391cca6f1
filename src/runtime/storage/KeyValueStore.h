#pragma once

#include "runtime/amf/Record.h"

#include <QMap>

namespace nexavo {

/// Named values that outlast the process. A key that was never written reads as null, and a store whose file
/// is unreadable as empty.
class KeyValueStore
{
public:
    /// The one store of that name in the process.
    static KeyValueStore& open(const QString& name);
    /// Writes what has not been flushed and forgets the stores; for the end of the application.
    static void closeAll();

    explicit KeyValueStore(QString path);

    [[nodiscard]] Value value(const QString& key) const { return m_values.value(key); }
    /// Null removes the key.
    void set(const QString& key, const Value& value);

    template <class T>
    [[nodiscard]] Ref<T> record(const QString& key) const
    {
        return recordFrom<T>(value(key));
    }

    /// Writes the whole store. Where that fails, or our reader would refuse what it wrote, the file keeps
    /// what it held and the values still hold in memory.
    bool flush();

private:
    QString m_path;
    QMap<QString, Value> m_values;
    bool m_changed = false;
};

} // namespace nexavo
