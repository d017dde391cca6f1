#pragma once

#include <QStringList>
#include <QUrl>

#include <optional>

namespace nexavo::soap {

/// What it takes to call one operation. None of it can be told from the operation's name.
struct Operation
{
    QUrl address;
    QString action;
    QString element;
    QString elementNamespace;
    QStringList parameters;
    /// Empty where the schema leaves them unqualified.
    QString parameterNamespace;
};

/// Nothing if the WSDL, which was loaded from `source`, is unsound or does not offer the operation.
std::optional<Operation> readOperation(const QByteArray& wsdl, const QUrl& source, const QString& name);

} // namespace nexavo::soap
