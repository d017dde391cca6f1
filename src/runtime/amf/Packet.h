#pragma once

#include "runtime/amf/Value.h"

#include <optional>

namespace nexavo::amf {

/// The envelope of one HTTP request or answer.
struct Packet
{
    struct Header
    {
        QString name;
        Value value;
    };
    struct Body
    {
        QString target;
        QString response;
        Value value;
    };

    QList<Header> headers;
    QList<Body> bodies;

    /// Nothing when the bytes are unreadable.
    static std::optional<Packet> read(QByteArrayView bytes);

    /// Version 3. The body of a request, an array of one message, is written as an AMF0 strict array.
    [[nodiscard]] QByteArray write() const;
};

} // namespace nexavo::amf
