#include "runtime/amf/Packet.h"

#include "runtime/amf/Markers.h"
#include "runtime/amf/Reader.h"
#include "runtime/amf/Writer.h"

#include <QtEndian>

namespace nexavo::amf {
namespace {

template <class Number>
QByteArray bigEndian(qsizetype number)
{
    const Number big = qToBigEndian(static_cast<Number>(number));
    return {reinterpret_cast<const char*>(&big), sizeof big};
}

template <class Length>
QByteArray withLength(const QByteArray& bytes)
{
    return bigEndian<Length>(bytes.size()) + bytes;
}

QByteArray shortText(const QString& text)
{
    return withLength<quint16>(text.toUtf8());
}

QByteArray amf0(const Value& value)
{
    if (!value.isArray())
        return static_cast<char>(Amf0::Amf3) + encode(value);
    // The reference tables last across the switches to AMF3, and each `encode` starts its own.
    Q_ASSERT(value.items().size() == 1);
    return static_cast<char>(Amf0::StrictArray) + bigEndian<quint32>(1) + amf0(value.items().front());
}

/// The stated length is skipped: gateways put anything there.
Value sizedValue(Reader& reader)
{
    reader.u32();
    reader.forgetReferences();
    return reader.amf0();
}

} // namespace

std::optional<Packet> Packet::read(QByteArrayView bytes)
{
    try {
        Reader reader(bytes);
        if (const quint16 version = reader.u16(); version != 0 && version != 3)
            return std::nullopt;
        Packet packet;
        for (int left = reader.u16(); left > 0; --left) {
            const QString name = reader.shortText();
            reader.u8();
            packet.headers.append({name, sizedValue(reader)});
        }
        for (int left = reader.u16(); left > 0; --left)
            packet.bodies.append({reader.shortText(), reader.shortText(), sizedValue(reader)});
        return packet;
    } catch (const Unreadable&) {
        return std::nullopt;
    }
}

QByteArray Packet::write() const
{
    QByteArray bytes = bigEndian<quint16>(3) + bigEndian<quint16>(headers.size());
    for (const Header& header : headers)
        bytes += shortText(header.name) + '\0' + withLength<quint32>(amf0(header.value));
    bytes += bigEndian<quint16>(bodies.size());
    for (const Body& body : bodies)
        bytes += shortText(body.target) + shortText(body.response) + withLength<quint32>(amf0(body.value));
    return bytes;
}

} // namespace nexavo::amf
