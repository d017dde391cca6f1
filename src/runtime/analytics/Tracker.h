#pragma once

#include "runtime/http/Http.h"

namespace nexavo {

/// Reports what the app is used for, as one GET for each hit. Nothing waits for a hit or hears that it
/// failed.
class Tracker
{
public:
    /// With `debug`, every hit is also written to the log.
    Tracker(QString address, QString accountId, bool debug);

    void trackPageview(const QString& path) const;
    void trackEvent(const QString& category, const QString& action, const QString& label) const;

private:
    void send(const QString& type, const http::FormFields& details) const;

    QString m_address;
    QString m_accountId;
    bool m_debug;
};

} // namespace nexavo
