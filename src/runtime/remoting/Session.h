/*
 * Declares the object that carries messages to one endpoint and remembers what the answers hand
 * back. It has to be owned by a `std::shared_ptr`, as each exchange calls `shared_from_this`,
 * which throws otherwise.
 */
#pragma once

#include "runtime/http/Http.h"
#include "runtime/remoting/Responder.h"

#include <QNetworkCookieJar>

namespace nexavo {

/// One session on a gateway: its cookies, the id that the gateway gave us, and the exchange of single
/// messages.
class Session : public std::enable_shared_from_this<Session>
{
public:
    // The numbers go out as they are, in the message's `operation` field.
    enum class Command { Ping = 5, Login = 8, Logout = 9 };
    using Outcome = std::variant<Value, Fault>;
    using Callback = std::function<void(const Outcome&)>;

    explicit Session(QString endpoint) : m_endpoint(std::move(endpoint)) {}

    [[nodiscard]] const QString& endpoint() const { return m_endpoint; }

    Watcher command(Command operation, Callback done);
    Watcher login(const QString& user, const QString& password, Callback done);
    Watcher call(const QString& destination, const QString& source, const QString& operation,
                 const Value::Array& arguments, Duration timeout, Callback done);

private:
    using Members = std::initializer_list<std::pair<QString, Value>>;

    [[nodiscard]] Value message(const QString& type, const QString& destination, const Value& body,
                                Members own, Members headers = {}) const;
    Watcher exchange(const Value& request, Duration timeout, Callback done);
    Outcome outcomeOf(const http::Response& response, const QString& responseId);

    QString m_endpoint;
    // Follows the endpoint in the address of each post; a later suffix replaces the earlier one.
    QString m_addressSuffix;
    // Sent as `DSId`, with this start value until an answer brings an id.
    QString m_clientId = QStringLiteral("nil");
    QNetworkCookieJar m_cookies;
    // Raised before each request, so that no two share an answer's target.
    int m_lastResponseId = 0;
};

} // namespace nexavo
