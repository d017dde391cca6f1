#pragma once

#include "runtime/time/Clock.h"

#include <QList>
#include <QUrl>

#include <optional>

namespace nexavo::http {

using Headers = QList<std::pair<QByteArray, QByteArray>>;
using FormFields = QList<std::pair<QString, QString>>;

inline constexpr Duration DefaultTimeout = 60s;
inline constexpr qint64 MaxAnswerBytes = 48 << 20;

struct Request
{
    QUrl url;
    /// With a body the request is a POST, which goes out at most once and follows no redirect.
    std::optional<QByteArray> body;
    Headers headers;
    Duration timeout = DefaultTimeout;
};

struct Response
{
    enum class Outcome {
        Answered,
        /// Refused, unknown host, TLS failure, or no connection in time.
        NotSent,
        /// Sent, but the connection closed before the whole answer, or the answer was too large.
        Lost,
        /// Sent, and not answered in time.
        TimedOut
    };

    Outcome outcome = Outcome::NotSent;
    int status = 0;
    /// The reason phrase of an answer, or what went wrong.
    QString reason;
    Headers headers;
    QByteArray body;

    [[nodiscard]] bool ok() const { return outcome == Outcome::Answered && status == 200; }
};

using Callback = std::function<void(const Response&)>;

/// Calls `done` exactly once, later and within the time-out, unless the handle dies first.
Watcher send(const Request& request, Callback done);
Watcher get(const QString& address, Callback done, Duration timeout = DefaultTimeout);
Watcher postForm(const QString& address, const FormFields& fields, Callback done);

/// `application/x-www-form-urlencoded`, for a body or a query.
QByteArray formEncoded(const FormFields& fields);
/// `address` with a random query, so that no cache on the way answers for the server.
QString withAntiCache(const QString& address);
QByteArray userAgent();

/// How many requests have been started and have not ended.
int requestsInFlight();
/// How many of those have yet to be sent.
int requestsUnsent();

} // namespace nexavo::http
