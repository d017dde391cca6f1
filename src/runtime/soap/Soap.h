#pragma once

#include "runtime/time/Clock.h"

#include <QStringList>

#include <optional>

namespace nexavo::soap {

/// Loads the WSDL and calls one of its operations (SOAP 1.1, document/literal), filling the parameters by
/// position. `done` is called once, later and within `timeout` for both steps together, unless the handle
/// dies first. It gets the result's text, which is empty for an answer without one, or nothing for a fault.
Watcher call(const QString& wsdlAddress, const QString& operation, const QStringList& arguments,
             Duration timeout, std::function<void(const std::optional<QString>&)> done);

} // namespace nexavo::soap
