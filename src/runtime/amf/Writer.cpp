/*
 * Writes a Value tree as AMF3 by recursion, appending to one byte array. The writer numbers texts
 * and traits in the order a reader will meet them, so each table step here must match one in
 * Reader. Arrays, objects, dates and bytes are written out in full each time, never as references.
 * encode uses a new Writer for each call, so every result can be read with empty tables.
 */
#include "runtime/amf/Writer.h"

#include "runtime/amf/Markers.h"

#include <QHash>
#include <QtEndian>

#include <bit>

namespace nexavo::amf {
namespace {

class Writer
{
public:
    QByteArray bytes;

    void value(const Value& value)
    {
        switch (value.type()) {
        case Value::Type::Null:
            return marker(Amf3::Null);
        case Value::Type::Bool:
            return marker(value.toBool() ? Amf3::True : Amf3::False);
        case Value::Type::Integer:
        case Value::Type::Real:
            return number(value.toNumber());
        case Value::Type::Text:
            marker(Amf3::Text);
            return name(value.toText());
        case Value::Type::Bytes:
            marker(Amf3::Bytes);
            return sized(value.toBytes());
        case Value::Type::Date:
            marker(Amf3::Date);
            u29(1);
            return real(static_cast<double>(value.toDate().toMSecsSinceEpoch()));
        case Value::Type::Array:
            return array(value.items());
        case Value::Type::Object:
            return object(value.members());
        }
    }

private:
    void marker(Amf3 type) { bytes += static_cast<char>(type); }

    // The number must lie in 0 to 0x1FFFFFFF, as higher bits have no byte to go in. Below
    // 0x200000, leading zero groups are left out: 128 becomes 0x81 0x00. From there on all four
    // bytes are written, the last with 8 bits, so 0x200000 becomes 0x80 0xC0 0x80 0x00.
    void u29(qsizetype number)
    {
        const bool fourBytes = number >= 0x200000;
        const int lastBits = fourBytes ? 8 : 7;
        const qsizetype high = number >> lastBits;
        for (int shift = 14; shift >= 0; shift -= 7) {
            if (fourBytes || high >> shift)
                bytes += static_cast<char>(0x80 | (high >> shift & 0x7F));
        }
        bytes += static_cast<char>(number & ((1 << lastBits) - 1));
    }

    void real(double number)
    {
        const quint64 big = qToBigEndian(std::bit_cast<quint64>(number));
        bytes.append(reinterpret_cast<const char*>(&big), sizeof big);
    }

    void number(double number)
    {
        constexpr int limit = 1 << 28;
        // An integer has 29 bits with its sign, so it spans -268435456 to 268435455; the mask
        // turns -1 into 0x1FFFFFFF. Fractions, larger numbers and not-a-number go out as doubles.
        if (number >= -limit && number < limit && number == std::trunc(number)) {
            marker(Amf3::Integer);
            u29(static_cast<int>(number) & (2 * limit - 1));
        } else {
            marker(Amf3::Double);
            real(number);
        }
    }

    void sized(const QByteArray& content)
    {
        u29(content.size() << 1 | 1);
        bytes += content;
    }

    void name(const QString& text)
    {
        if (const auto known = m_strings.constFind(text); known != m_strings.cend())
            return u29(*known << 1);
        // The empty text gets no index, because readers do not enter it in their table. It always
        // goes out as the single byte 1.
        if (!text.isEmpty())
            m_strings.insert(text, m_strings.size());
        sized(text.toUtf8());
    }

    void array(const Value::Array& items)
    {
        marker(Amf3::Array);
        u29(std::ssize(items) << 1 | 1);
        // Ends the named part of the array, which is always empty here.
        name({});
        for (const Value& item : items)
            value(item);
    }

    void traits(const QString& alias, const QStringList& sealed)
    {
        const std::pair key(alias, sealed);
        // Anonymous traits are spelt out each time: some decoders lose their place after a reference to them.
        if (const qsizetype known = alias.isEmpty() ? -1 : m_traits.value(key, -1); known >= 0)
            return u29(known << 2 | 0b01);
        // The count includes anonymous traits, since a reader enters those as well. The size of
        // m_traits would fall behind, as all anonymous traits share one key. The third traits
        // written has index 2, and a reference to it is 2 << 2 | 1 = 9.
        m_traits.insert(key, m_traitsWritten++);
        u29(sealed.size() << 4 | (alias.isEmpty() ? 0b1011 : 0b0011));
        name(alias);
        for (const QString& member : sealed)
            name(member);
    }

    // Sealed names go out once with the traits, so the values must follow in the same order and
    // number. A dynamic object has each name directly before its value.
    void object(const Value::Object& members)
    {
        const bool dynamic = members.alias.isEmpty();
        marker(Amf3::Object);
        traits(members.alias, dynamic ? QStringList() : members.names);
        for (qsizetype i = 0; i < members.names.size(); ++i) {
            // The empty name ends a dynamic object, so it cannot name one of its members.
            if (dynamic && members.names[i].isEmpty())
                continue;
            if (dynamic)
                name(members.names[i]);
            value(members.values[i]);
        }
        if (dynamic)
            name({});
    }

    QHash<QString, qsizetype> m_strings;
    QHash<std::pair<QString, QStringList>, qsizetype> m_traits;
    qsizetype m_traitsWritten = 0;
};

} // namespace

QByteArray encode(const Value& value)
{
    Writer writer;
    writer.value(value);
    return writer.bytes;
}

} // namespace nexavo::amf
