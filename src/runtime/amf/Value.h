#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>
#include <variant>
#include <vector>

namespace nexavo {

/// An immutable untyped value, as it crosses the wire or lies in a store. Copies are cheap.
///
/// Reading never fails: a value of another type gives the not-set value of the type asked for, so
/// `answer.items()[0]["Id"].toNumber()` needs no check but that of the index.
class Value
{
public:
    using Array = std::vector<Value>;

    /// Named members in order. `names` and `values` run in parallel, so that rows share their names.
    struct Object
    {
        QString alias;
        QStringList names;
        Array values;
    };

    enum class Type { Null, Bool, Integer, Real, Text, Bytes, Date, Array, Object };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : m_data(value) {}
    Value(int value) : m_data(value) {}
    Value(double value) : m_data(value) {}
    /// An unset text is null; an empty one is a text.
    Value(QString text);
    Value(QLatin1StringView text) : Value(QString(text)) {}
    Value(const char* text) : Value(QString::fromUtf8(text)) {}
    Value(QByteArray bytes) : m_data(std::move(bytes)) {}
    Value(QDateTime date) : m_data(std::move(date)) {}
    Value(Array items);
    Value(Object members);
    /// Keeps a pointer from turning into a Boolean.
    Value(const void*) = delete;

    static Value array(std::initializer_list<Value> items) { return Array(items); }
    static Value object(std::initializer_list<std::pair<QString, Value>> members, QString alias = {});

    [[nodiscard]] Type type() const { return static_cast<Type>(m_data.index()); }
    [[nodiscard]] bool isNull() const { return type() == Type::Null; }
    [[nodiscard]] bool isBool() const { return type() == Type::Bool; }
    [[nodiscard]] bool isNumber() const { return type() == Type::Integer || type() == Type::Real; }
    [[nodiscard]] bool isText() const { return type() == Type::Text; }
    [[nodiscard]] bool isArray() const { return type() == Type::Array; }
    [[nodiscard]] bool isObject() const { return type() == Type::Object; }
    /// False for null, false, 0, not-a-number and the empty text.
    [[nodiscard]] bool isTruthy() const;

    [[nodiscard]] bool toBool() const;
    [[nodiscard]] double toNumber() const;
    [[nodiscard]] int toInt() const;
    [[nodiscard]] QString toText() const;
    [[nodiscard]] QByteArray toBytes() const;
    [[nodiscard]] QDateTime toDate() const;
    [[nodiscard]] const Array& items() const;
    [[nodiscard]] const Object& members() const;

    /// The member of that name; null when there is none.
    const Value& operator[](QAnyStringView name) const;

    /// Compares contents. Numbers compare by value, whichever way they were encoded.
    bool operator==(const Value& other) const;

private:
    template <class T>
    [[nodiscard]] T valueOr(T fallback) const;

    std::variant<std::monostate, bool, int, double, QString, QByteArray, QDateTime,
                 std::shared_ptr<const Array>, std::shared_ptr<const Object>>
        m_data;
};

/// Cuts a real toward zero; one that is not a number or does not fit in 32 bits gives 0.
int toInt32(double number);

} // namespace nexavo
