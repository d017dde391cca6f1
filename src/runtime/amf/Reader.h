#pragma once

#include "runtime/amf/Value.h"

#include <optional>
#include <stdexcept>

namespace nexavo::amf {

struct Unreadable : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Reads AMF0 and AMF3 from bytes that may be hostile; whatever is wrong with them throws Unreadable.
///
/// The values are safe to walk. A reference to a container that is still open reads as null, so they hold no
/// cycle, and a reference counts with the depth and weight of its target, so a few bytes cannot stand for a
/// huge tree.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes);

    Value amf0();
    Value amf3();
    quint8 u8();
    quint16 u16();
    quint32 u32();
    /// A text with a 16-bit length.
    QString shortText();

    /// Each header and each body of a packet starts with empty reference tables.
    void forgetReferences();
    [[nodiscard]] bool atEnd() const { return m_rest.isEmpty(); }

private:
    struct Traits
    {
        QString alias;
        QStringList names;
        bool dynamic = false;
        bool externalizable = false;
    };
    struct Entry
    {
        Value value;
        qint64 weight = 0;
        int height = 0;
    };
    using Table = std::vector<Entry>;

    QByteArrayView take(qsizetype count);
    double real();
    quint32 u29();
    QString name();
    QString text(QByteArrayView utf8);
    void spend(qint64 weight);
    void reachDepth(int depth);
    Value referenced(const Table& table, quint32 index);
    template <class Read>
    Value entered(Table& table, Read read);
    template <class Read>
    Value::Array repeated(quint32 count, Read read);

    Value amf0Members(QString alias);
    Value amf3Inline(quint8 marker, quint32 header);
    Value amf3Array(quint32 count);
    Value amf3Object(quint32 header);
    Traits traits(quint32 header);
    Value externalized(const QString& alias);
    void shortFormBlock(Value::Object& message, std::initializer_list<const char*> members);

    QByteArrayView m_rest;
    qint64 m_allowance;
    qint64 m_spent = 0;
    int m_depth = 0;
    int m_deepest = 0;
    std::vector<QString> m_strings;
    std::vector<Traits> m_traits;
    Table m_objects;
    Table m_amf0Objects;
};

/// One AMF3 value that fills `bytes`; nothing when they are unreadable.
std::optional<Value> decode(QByteArrayView bytes);

} // namespace nexavo::amf
