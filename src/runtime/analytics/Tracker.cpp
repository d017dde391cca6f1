/*
 * Each tracking method names its hit type and fields, and send puts the type and account id in
 * front and issues the request.
 */
#include "runtime/analytics/Tracker.h"

#include <QDebug>

namespace nexavo {

Tracker::Tracker(QString address, QString accountId, bool debug)
    : m_address(std::move(address)), m_accountId(std::move(accountId)), m_debug(debug)
{
}

void Tracker::trackPageview(const QString& path) const
{
    send("pageview", {{"dp", path}});
}

void Tracker::trackEvent(const QString& category, const QString& action, const QString& label) const
{
    send("event", {{"ec", category}, {"ea", action}, {"el", label}});
}

void Tracker::send(const QString& type, const http::FormFields& details) const
{
    const QByteArray query = http::formEncoded(http::FormFields{{"t", type}, {"tid", m_accountId}} + details);
    if (m_debug)
        qInfo("Analytics: %s", query.constData());
    // The question mark is added here, so m_address must not carry a query of its own.
    http::get(m_address + u'?' + QString::fromLatin1(query), [](const http::Response&) {}).detach();
}

} // namespace nexavo
