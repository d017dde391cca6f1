#pragma once

#include <QUrl>

namespace nexavo {

/// Sends every built-in address to one server instead; an empty URL undoes that.
void setServiceUrl(const QUrl& url);

/// `address`, with the scheme, host and port of the service URL where one is set. Any text that is not an
/// http or https address is returned as it is.
QString builtInAddress(const QString& address);

} // namespace nexavo
