/*
 * Converts between the stored properties of a record and a Value object, with forEachField driving
 * both directions. encoded goes by the type a property's value has, decoded by the type the
 * property declares. A nested record is a property of type Value, so it takes the default
 * branches, and its own read and write functions carry the conversion one level down.
 */
#include "runtime/amf/Record.h"

#include <QMetaProperty>

namespace nexavo {
namespace {

// Starting at Record's own property count skips what QObject declares, such as objectName. Fields
// of base classes come before those of derived ones.
template <class Visitor>
void forEachField(const Record& record, Visitor visit)
{
    const QMetaObject* type = record.metaObject();
    for (int i = Record::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
        if (const QMetaProperty property = type->property(i); property.isStored())
            visit(property);
    }
}

Value encoded(const QVariant& field)
{
    switch (field.typeId()) {
    case QMetaType::QString:
        return field.toString();
    case QMetaType::Double:
    case QMetaType::UInt:
        return field.toDouble();
    case QMetaType::Int:
        return field.toInt();
    case QMetaType::Bool:
        return field.toBool();
    case QMetaType::QByteArray:
        // Value would keep a null array as bytes, so it is made null here.
        return field.toByteArray().isNull() ? Value() : field.toByteArray();
    default:
        return field.value<Value>();
    }
}

QVariant decoded(const Value& member, QMetaType fieldType)
{
    switch (fieldType.id()) {
    case QMetaType::QString:
        return member.toText();
    case QMetaType::Double:
        return member.toNumber();
    case QMetaType::Int:
    case QMetaType::UInt:
        return member.toInt();
    case QMetaType::Bool:
        return member.toBool();
    case QMetaType::QByteArray:
        return member.toBytes();
    default:
        return QVariant::fromValue(member);
    }
}

} // namespace

Value Record::toValue() const
{
    // Keeps what follows the last colon: a class nexavo::Order gets the alias Order.
    Value::Object object{.alias = QString::fromLatin1(metaObject()->className()).section(u':', -1)};
    forEachField(*this, [&](const QMetaProperty& property) {
        object.names.append(QString::fromLatin1(property.name()));
        object.values.push_back(encoded(property.read(this)));
    });
    return object;
}

void Record::assign(const Value& object)
{
    forEachField(*this, [&](const QMetaProperty& property) {
        property.write(this, decoded(object[QLatin1StringView(property.name())], property.metaType()));
    });
}

} // namespace nexavo
