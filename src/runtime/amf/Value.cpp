/*
 * Builds, reads and compares the variant behind Value. Arrays and objects are held through shared
 * pointers to const contents, so copies share them and nothing may change them later. The readers
 * go through valueOr or a static empty instance, which is how a wrong type yields a fallback
 * instead of an exception.
 */
#include "runtime/amf/Value.h"

#include "runtime/events/Field.h"

namespace nexavo {

Value::Value(QString text)
{
    if (!text.isNull())
        m_data = std::move(text);
}

Value::Value(Array items) : m_data(std::make_shared<const Array>(std::move(items))) {}

Value::Value(Object members) : m_data(std::make_shared<const Object>(std::move(members))) {}

Value Value::object(std::initializer_list<std::pair<QString, Value>> members, QString alias)
{
    Object made{.alias = std::move(alias)};
    for (const auto& [name, value] : members) {
        made.names.append(name);
        made.values.push_back(value);
    }
    return made;
}

template <class T>
T Value::valueOr(T fallback) const
{
    const T* held = std::get_if<T>(&m_data);
    return held ? *held : fallback;
}

bool Value::isTruthy() const
{
    if (isNumber())
        return toNumber() != 0 && !std::isnan(toNumber());
    if (isText())
        return !toText().isEmpty();
    // Bytes, dates, arrays and objects count as true even when they are empty.
    return isBool() ? toBool() : !isNull();
}

bool Value::toBool() const
{
    return valueOr(false);
}

double Value::toNumber() const
{
    // valueOr looks for a double and would miss a held int, so that is converted first.
    return type() == Type::Integer ? std::get<int>(m_data) : valueOr(NotSet);
}

int Value::toInt() const
{
    return toInt32(toNumber());
}

QString Value::toText() const
{
    return valueOr(QString());
}

QByteArray Value::toBytes() const
{
    return valueOr(QByteArray());
}

QDateTime Value::toDate() const
{
    return valueOr(QDateTime());
}

const Value::Array& Value::items() const
{
    static const Array none;
    return isArray() ? *std::get<std::shared_ptr<const Array>>(m_data) : none;
}

const Value::Object& Value::members() const
{
    static const Object none;
    return isObject() ? *std::get<std::shared_ptr<const Object>>(m_data) : none;
}

// Searches from the front, so the first of several equal names wins. The reference points into the
// shared contents and must not outlive the last value that holds them.
const Value& Value::operator[](QAnyStringView name) const
{
    static const Value none;
    const Object& object = members();
    for (qsizetype i = 0; i < object.names.size(); ++i) {
        if (QAnyStringView::equal(object.names[i], name))
            return object.values[i];
    }
    return none;
}

bool Value::operator==(const Value& other) const
{
    if (isNumber() && other.isNumber())
        return detail::identical(toNumber(), other.toNumber());
    // The variant would compare arrays and objects by pointer, so their contents are compared
    // here. For objects the order of the names counts too.
    if (isArray() && other.isArray())
        return items() == other.items();
    if (isObject() && other.isObject()) {
        const Object& a = members();
        const Object& b = other.members();
        return a.alias == b.alias && a.names == b.names && a.values == b.values;
    }
    return m_data == other.m_data;
}

int toInt32(double number)
{
    // The test comes before the cast, which is undefined for a real out of range. -2147483648.5
    // passes and is cut to -2147483648, while 3e9 and not-a-number give 0.
    constexpr double limit = 2147483648.0;
    return number > -limit - 1 && number < limit ? static_cast<int>(number) : 0;
}

} // namespace nexavo
