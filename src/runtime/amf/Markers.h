#pragma once

#include <QtGlobal>

namespace nexavo::amf {

enum class Amf0 : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    Text = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    NamedArray = 0x08,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongText = 0x0C,
    Unsupported = 0x0D,
    Xml = 0x0F,
    TypedObject = 0x10,
    Amf3 = 0x11
};

inline constexpr quint8 Amf0ObjectEnd = 0x09;

enum class Amf3 : quint8 {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    Text,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    Bytes,
    IntVector,
    UIntVector,
    DoubleVector,
    ObjectVector,
    Dictionary
};

} // namespace nexavo::amf
