#pragma once

#include "standin/HttpServer.h"
#include "standin/Operations.h"

namespace nexavo::standin {

/// A message to the gateway.
struct GatewayCall
{
    /// The operation, or "ping", "login" or "logout".
    QString name;
    Value message;
    QString responseId;
    QByteArray sessionId;

    /// Throws Refusal.
    static GatewayCall read(const Request& request);

    [[nodiscard]] Response result(const Value& body) const;
    [[nodiscard]] Response fault(const QString& code, const QString& text) const;
};

/// The remoting gateway: sessions kept by cookie, and the login.
class Gateway
{
public:
    explicit Gateway(Fleet& fleet) : m_fleet(fleet) {}

    /// Throws Refusal.
    Response run(GatewayCall call);
    void forgetSessions() { m_sessions.clear(); }

private:
    Response runIn(Session& session, const GatewayCall& call);

    Fleet& m_fleet;
    QHash<QByteArray, Session> m_sessions;
};

} // namespace nexavo::standin
