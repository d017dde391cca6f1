#pragma once

#include "runtime/amf/Value.h"
#include "runtime/events/ObservableList.h"

namespace nexavo {

/// The base of every observable record. Its fields, found through the meta-object, are also its members on
/// the wire and in a store; a property declared `STORED false` is left out.
class Record : public QObject
{
    Q_OBJECT

public:
    /// An object whose alias is the record's class name.
    [[nodiscard]] Value toValue() const;

    /// Takes the members of `object` by name, whatever its alias. A field whose member is missing or of
    /// another type becomes not set.
    void assign(const Value& object);
};

/// The record that `value` describes; null when it is not an object.
template <class T>
Ref<T> recordFrom(const Value& value)
{
    if (!value.isObject())
        return nullptr;
    auto record = std::make_shared<T>();
    record->assign(value);
    return record;
}

/// A new list of the records in `value`; empty when it is not an array. Rows that are no records are dropped.
template <class T>
Ref<RecordList<T>> listFrom(const Value& value)
{
    QList<Ref<T>> records;
    for (const Value& row : value.items()) {
        if (auto record = recordFrom<T>(row))
            records.append(std::move(record));
    }
    return RecordList<T>::make(std::move(records));
}

template <class T>
Value toValue(const Ref<T>& record)
{
    return record ? record->toValue() : Value();
}

template <class T>
Value toValue(const QList<Ref<T>>& records)
{
    Value::Array rows;
    for (const auto& record : records)
        rows.push_back(toValue(record));
    return rows;
}

/// A new record with the same field values.
template <class T>
Ref<T> copyOf(const Ref<T>& record)
{
    return recordFrom<T>(toValue(record));
}

namespace detail {

template <class T>
void assignNested(Field<Ref<T>>& field, const Value& value)
{
    field = recordFrom<T>(value);
}

template <class T>
void assignNested(Field<QList<Ref<T>>>& field, const Value& value)
{
    field = listFrom<T>(value)->items();
}

} // namespace detail
} // namespace nexavo

/// A field of a record that holds another record (`Ref<T>`) or several (`QList<Ref<T>>`) and crosses the wire
/// with it. Its property is the encoded form.
#ifdef Q_MOC_RUN
#define NX_NESTED_FIELD(Type, name)                                                                          \
    Q_PROPERTY(nexavo::Value name READ read_##name WRITE write_##name NOTIFY name##Changed)                  \
    Q_SIGNAL void name##Changed();
#else
#define NX_NESTED_FIELD(Type, name)                                                                          \
    ::nexavo::Value read_##name() const                                                                      \
    {                                                                                                        \
        return ::nexavo::toValue(name());                                                                    \
    }                                                                                                        \
    void write_##name(const ::nexavo::Value& next_)                                                          \
    {                                                                                                        \
        ::nexavo::detail::assignNested(name, next_);                                                         \
    }                                                                                                        \
    NX_FIELD_MEMBER(Type, name, )
#endif
