/*
 * Keeps named values in memory and saves them as one AMF object per store. The constructor loads
 * the file, `set` changes only the map and marks it as changed, and `flush` writes the whole map
 * if it is marked. Stores opened by name stay in a process-wide map until `closeAll`, after which
 * a reference from `open` must not be used.
 */
#include "runtime/storage/KeyValueStore.h"

#include "runtime/amf/Reader.h"
#include "runtime/amf/Writer.h"
#include "runtime/storage/Files.h"

namespace nexavo {
namespace {

std::map<QString, KeyValueStore> openStores;

} // namespace

KeyValueStore& KeyValueStore::open(const QString& name)
{
    // Entries of a std::map do not move, so earlier references survive the opening of further
    // stores.
    return openStores.try_emplace(name, files::dataPath("stores/" + name + ".store")).first->second;
}

void KeyValueStore::closeAll()
{
    for (auto& [name, store] : openStores)
        store.flush();
    openStores.clear();
}

KeyValueStore::KeyValueStore(QString path) : m_path(std::move(path))
{
    const Value content = amf::decode(files::read(m_path).value_or(QByteArray())).value_or(Value());
    const Value::Object& stored = content.members();
    for (qsizetype i = 0; i < stored.names.size(); ++i)
        m_values.insert(stored.names[i], stored.values[i]);
}

void KeyValueStore::set(const QString& key, const Value& value)
{
    // A missing key reads as null, so setting it to null is no change and causes no write.
    if (m_values.value(key) == value)
        return;
    m_changed = true;
    if (value.isNull())
        m_values.remove(key);
    else
        m_values.insert(key, value);
}

bool KeyValueStore::flush()
{
    if (m_changed) {
        // Both lists follow the key order of the map, so name and value match by index.
        const Value::Object content{.names = m_values.keys(), .values = {m_values.cbegin(), m_values.cend()}};
        const QByteArray bytes = amf::encode(content);
        // A file that our reader refuses would read as an empty store at the next start, so the old one
        // stays.
        m_changed = !(amf::decode(bytes) && files::replace(m_path, bytes));
    }
    return !m_changed;
}

} // namespace nexavo
