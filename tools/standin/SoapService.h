#pragma once

#include "standin/HttpServer.h"

namespace nexavo::standin {

/// A SOAP service of one operation that takes texts and gives one.
struct SoapService
{
    QString path;
    QString operation;
    QStringList parameters;

    [[nodiscard]] Response wsdl(const QString& origin) const;
    /// Throws Refusal.
    [[nodiscard]] QStringList argumentsOf(const Request& request) const;
    [[nodiscard]] Response result(const QString& text) const;
};

} // namespace nexavo::standin
