/*
 * Swaps the origin of http and https addresses for one kept for the whole process. It is read at
 * each call, so addresses built earlier keep their old origin.
 */
#include "runtime/http/ServiceAddress.h"

#include <QRegularExpression>

namespace nexavo {
namespace {

QString serviceOrigin;

} // namespace

void setServiceUrl(const QUrl& url)
{
    serviceOrigin =
        url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

QString builtInAddress(const QString& address)
{
    if (serviceOrigin.isEmpty())
        return address;
    static const QRegularExpression origin(QStringLiteral("^https?://[^/?#]*"));
    const QRegularExpressionMatch match = origin.match(address);
    // The path, query and fragment stay as they were.
    return match.hasMatch() ? serviceOrigin + address.mid(match.capturedEnd()) : address;
}

} // namespace nexavo
