#pragma once

#include "runtime/soap/Wsdl.h"

namespace nexavo::soap {

/// Nothing if there are more arguments than parameters, or if one holds a character that XML cannot carry.
std::optional<QByteArray> writeRequest(const Operation& operation, const QStringList& arguments);

/// The text of the result, empty if the answer has none; nothing for a fault or for what is no answer.
std::optional<QString> readResult(const QByteArray& answer);

} // namespace nexavo::soap
