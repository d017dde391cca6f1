/*
 * Turns AMF0 and AMF3 bytes into Value trees in one forward pass. amf0 and amf3 read a marker and
 * call the matching reader, recursing for nested values, while take cuts the bytes off m_rest and
 * checks each length. Containers pass through entered, which files them in a table with their
 * weight and height, and referenced hands them out again at that price. Data that is dropped must
 * still be read in full, since the next value starts where it ends.
 */
#include "runtime/amf/Reader.h"

#include "runtime/amf/Markers.h"

#include <QtEndian>

#include <bit>

namespace nexavo::amf {
namespace {

constexpr int MaxDepth = 64;
// A value weighs 1 and an object more, since it may become a record. Rows of real data weigh well under 1 a
// byte.
constexpr qint64 ObjectWeight = 16;
// Each byte adds 2 to this, up to MaxWeight: 1,000 bytes may weigh 202,000, and from 2,900,000
// bytes on the ceiling holds.
constexpr qint64 FreeWeight = 200'000;
constexpr qint64 MaxWeight = 6'000'000;

// The range is tested before the cast, because converting a real that does not fit in qint64 is
// undefined. Not-a-number fails the test too and gives null.
Value date(double milliseconds)
{
    constexpr double limit = 8.64e15;
    return std::abs(milliseconds) <= limit ? QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), Qt::UTC)
                                           : Value();
}

} // namespace

Reader::Reader(QByteArrayView bytes)
    : m_rest(bytes), m_allowance(std::min<qint64>(FreeWeight + 2 * bytes.size(), MaxWeight))
{
}

// Returns a view, not a copy, so the caller's bytes must stay alive while the reader is in use.
QByteArrayView Reader::take(qsizetype count)
{
    if (count > m_rest.size())
        throw Unreadable("a length reaches beyond the end");
    return std::exchange(m_rest, m_rest.sliced(count)).first(count);
}

quint8 Reader::u8()
{
    return static_cast<quint8>(take(1).front());
}

quint16 Reader::u16()
{
    return qFromBigEndian<quint16>(take(2).data());
}

quint32 Reader::u32()
{
    return qFromBigEndian<quint32>(take(4).data());
}

double Reader::real()
{
    return std::bit_cast<double>(qFromBigEndian<quint64>(take(8).data()));
}

// Up to three bytes give 7 bits each, their high bit telling that more follow; a fourth gives all
// its 8, which makes 29. The bytes 0x81 0x00 give 1 << 7 | 0 = 128.
quint32 Reader::u29()
{
    quint32 number = 0;
    for (int i = 0; i < 3; ++i) {
        const quint8 byte = u8();
        number = number << 7 | (byte & 0x7F);
        if (byte < 0x80)
            return number;
    }
    return number << 8 | u8();
}

QString Reader::text(QByteArrayView utf8)
{
    QString text = QString::fromUtf8(utf8);
    // Shared in memory, but whoever shows or stores it pays for every copy. The first copy pays too, or an
    // object that holds it would weigh less than the same object written out again, where the text recurs as
    // a reference.
    spend(text.size() / 64);
    return text;
}

QString Reader::shortText()
{
    return text(take(u16()));
}

// An odd header holds the byte length of a new text, an even one an index into m_strings. The
// empty text, header 1, takes no index, and Writer::name counts the same way. It is returned empty
// rather than null, so that Value keeps it as a text.
QString Reader::name()
{
    const quint32 header = u29();
    if (header == 1)
        return QStringLiteral("");
    if (header & 1)
        return m_strings.emplace_back(text(take(header >> 1)));
    if (header >> 1 >= m_strings.size())
        throw Unreadable("a text reference is outside its table");
    spend(m_strings[header >> 1].size() / 64);
    return m_strings[header >> 1];
}

// m_spent is left alone, since the allowance covers all the bytes the reader was given.
void Reader::forgetReferences()
{
    m_strings.clear();
    m_traits.clear();
    m_objects.clear();
    m_amf0Objects.clear();
}

void Reader::spend(qint64 weight)
{
    m_spent += weight;
    if (m_spent > m_allowance)
        throw Unreadable("the value is out of proportion to its size");
}

void Reader::reachDepth(int depth)
{
    if (depth > MaxDepth)
        throw Unreadable("the value is nested too deeply");
    m_deepest = std::max(m_deepest, depth);
}

// The target's whole weight is charged again: ten references to an array that weighs 1,000 cost
// 10,000. Its height is added to the current depth, so a target of height 2 is refused at depth
// 63.
Value Reader::referenced(const Table& table, quint32 index)
{
    if (index >= table.size())
        throw Unreadable("an object reference is outside its table");
    spend(table[index].weight);
    reachDepth(m_depth + table[index].height);
    return table[index].value;
}

template <class Read>
Value Reader::entered(Table& table, Read read)
{
    const std::size_t index = table.size();
    // The slot is taken before the contents are read, as indexes follow the order in which
    // containers open. It is filled by index later, since nested containers may move the table's
    // storage.
    table.emplace_back();
    const qint64 spentBefore = m_spent;
    // m_deepest starts over to measure this container alone, and the larger of the two is put back
    // for the enclosing one. An array of plain numbers opened at depth 2 reaches 3 and gets height
    // 1.
    const int deepestBefore = std::exchange(m_deepest, 0);

    reachDepth(++m_depth);
    Value value = read();
    --m_depth;

    table[index] = {value, m_spent - spentBefore, m_deepest - m_depth};
    m_deepest = std::max(m_deepest, deepestBefore);
    return value;
}

template <class Read>
Value::Array Reader::repeated(quint32 count, Read read)
{
    Value::Array items;
    // The count is only a claim until the items have been read.
    items.reserve(std::min(count, 256U));
    for (quint32 i = 0; i < count; ++i) {
        spend(1);
        items.push_back(read());
    }
    return items;
}

Value Reader::amf0()
{
    switch (static_cast<Amf0>(u8())) {
    case Amf0::Number:
        return real();
    case Amf0::Boolean:
        return u8() != 0;
    case Amf0::Text:
        return shortText();
    case Amf0::Object:
        return amf0Members({});
    case Amf0::Null:
    case Amf0::Undefined:
    case Amf0::Unsupported:
        return {};
    case Amf0::Reference:
        return referenced(m_amf0Objects, u16());
    case Amf0::NamedArray:
        u32();
        return amf0Members({});
    case Amf0::StrictArray:
        return entered(m_amf0Objects, [this] { return Value(repeated(u32(), [this] { return amf0(); })); });
    case Amf0::Date: {
        const double milliseconds = real();
        u16();
        return date(milliseconds);
    }
    case Amf0::LongText:
    case Amf0::Xml:
        return text(take(u32()));
    case Amf0::TypedObject:
        return amf0Members(shortText());
    case Amf0::Amf3:
        return amf3();
    }
    throw Unreadable("unknown AMF0 marker");
}

Value Reader::amf0Members(QString alias)
{
    return entered(m_amf0Objects, [&] {
        spend(ObjectWeight);
        Value::Object object{.alias = std::move(alias)};
        for (QString member = shortText(); !member.isEmpty(); member = shortText()) {
            spend(1);
            object.names.append(member);
            object.values.push_back(amf0());
        }
        if (u8() != Amf0ObjectEnd)
            throw Unreadable("an object is not closed");
        return Value(std::move(object));
    });
}

Value Reader::amf3()
{
    const quint8 marker = u8();
    switch (static_cast<Amf3>(marker)) {
    case Amf3::Undefined:
    case Amf3::Null:
        return {};
    case Amf3::False:
        return false;
    case Amf3::True:
        return true;
    case Amf3::Integer:
        // The shifts copy bit 28, the sign, into the top three bits: 0x1FFFFFFF << 3 is
        // 0xFFFFFFF8, and shifting back gives -1.
        return static_cast<int>(u29() << 3) >> 3;
    case Amf3::Double:
        return real();
    case Amf3::Text:
        return name();
    default:
        const quint32 header = u29();
        if (marker > static_cast<quint8>(Amf3::Dictionary))
            throw Unreadable("unknown AMF3 marker");
        if (!(header & 1))
            return referenced(m_objects, header >> 1);
        return entered(m_objects, [&] { return amf3Inline(marker, header); });
    }
}

Value Reader::amf3Inline(quint8 marker, quint32 header)
{
    const quint32 count = header >> 1;
    const auto vector = [&](auto readItem) {
        u8();
        return Value(repeated(count, readItem));
    };
    switch (static_cast<Amf3>(marker)) {
    case Amf3::Date:
        return date(real());
    case Amf3::Array:
        return amf3Array(count);
    case Amf3::Object:
        return amf3Object(header);
    case Amf3::Bytes:
        spend(count / 64);
        return take(count).toByteArray();
    case Amf3::IntVector:
        return vector([this] { return Value(static_cast<int>(u32())); });
    case Amf3::UIntVector:
        return vector([this] { return Value(static_cast<double>(u32())); });
    case Amf3::DoubleVector:
        return vector([this] { return Value(real()); });
    case Amf3::ObjectVector:
        u8();
        // The type name is not kept, but it must pass through name to take its place in m_strings,
        // or later text references could miss their target.
        name();
        return repeated(count, [this] { return amf3(); });
    case Amf3::Dictionary:
        // Its keys can be anything, so it reads as a list of pairs. Each pair is a level of nesting, as it is
        // once written.
        return vector([this] {
            reachDepth(++m_depth);
            Value key = amf3();
            Value value = amf3();
            --m_depth;
            return Value::array({std::move(key), std::move(value)});
        });
    default:
        spend(count / 64);
        return QString::fromUtf8(take(count));
    }
}

// The named part comes first, up to the empty name, then count items. Names without items make an
// object; when there are both, the named members are read and dropped.
Value Reader::amf3Array(quint32 count)
{
    Value::Object named;
    for (QString member = name(); !member.isEmpty(); member = name()) {
        spend(ObjectWeight);
        named.names.append(member);
        named.values.push_back(amf3());
    }
    if (count == 0 && !named.names.isEmpty())
        return named;
    return repeated(count, [this] { return amf3(); });
}

// The low two bits of header mark an inline object and inline traits, the next two externalizable
// and dynamic, and the rest counts the sealed names. So 35, or 0b100011, means two sealed names
// and no dynamic members. Without the second bit, header >> 2 is an index into m_traits.
Reader::Traits Reader::traits(quint32 header)
{
    if (!(header & 0b10)) {
        if (header >> 2 >= m_traits.size())
            throw Unreadable("a traits reference is outside its table");
        return m_traits[header >> 2];
    }
    Traits read{.alias = name(), .dynamic = (header & 0b1000) != 0, .externalizable = (header & 0b100) != 0};
    for (quint32 i = 0; !read.externalizable && i < header >> 4; ++i) {
        spend(1);
        read.names.append(name());
    }
    return m_traits.emplace_back(read);
}

Value Reader::amf3Object(quint32 header)
{
    Traits type = traits(header);
    if (type.externalizable)
        return externalized(type.alias);

    spend(ObjectWeight);
    // Counted before type.names is moved out, which happens ahead of reading the values, as the
    // braces evaluate from left to right.
    const auto sealed = static_cast<quint32>(type.names.size());
    Value::Object object{std::move(type.alias), std::move(type.names),
                         repeated(sealed, [this] { return amf3(); })};
    while (type.dynamic) {
        QString member = name();
        if (member.isEmpty())
            break;
        spend(1);
        object.names.append(std::move(member));
        object.values.push_back(amf3());
    }
    return object;
}

// The list and proxy classes are replaced by the one value they wrap. The wrapper still has its
// own index in m_objects, as amf3 entered it before coming here.
Value Reader::externalized(const QString& alias)
{
    if (alias == u"flex.messaging.io.ArrayCollection" || alias == u"flex.messaging.io.ArrayList" ||
        alias == u"flex.messaging.io.ObjectProxy")
        return amf3();
    if (alias != u"DSK" && alias != u"DSA" && alias != u"DSC")
        throw Unreadable("unknown externalizable class");

    spend(ObjectWeight);
    Value::Object message{.alias = alias};
    shortFormBlock(message,
                   {"body", "clientId", "destination", "headers", "messageId", "timestamp", "timeToLive"});
    shortFormBlock(message, {"correlationId"});
    if (alias == u"DSC")
        shortFormBlock(message, {"operation"});
    else if (alias == u"DSK")
        shortFormBlock(message, {});
    return message;
}

// `members` names the bits of the first flag byte; the values of all other bits are read and dropped.
void Reader::shortFormBlock(Value::Object& message, std::initializer_list<const char*> members)
{
    std::vector<quint8> flags;
    do
        flags.push_back(u8());
    while (flags.back() & 0x80);

    // Each byte holds seven flags, lowest bit first, and the values follow in that order. Bit 8 is
    // bit 1 of flags[1]; a list of seven names does not reach it, so its value is dropped.
    for (std::size_t bit = 0; bit < flags.size() * 7; ++bit) {
        if (!(flags[bit / 7] >> bit % 7 & 1))
            continue;
        spend(1);
        Value value = amf3();
        if (bit < members.size()) {
            message.names.append(QString::fromLatin1(std::data(members)[bit]));
            message.values.push_back(std::move(value));
        }
    }
}

std::optional<Value> decode(QByteArrayView bytes)
{
    try {
        Reader reader(bytes);
        Value value = reader.amf3();
        // Bytes left over after the value make the whole input unreadable.
        return reader.atEnd() ? std::optional(std::move(value)) : std::nullopt;
    } catch (const Unreadable&) {
        return std::nullopt;
    }
}

} // namespace nexavo::amf
