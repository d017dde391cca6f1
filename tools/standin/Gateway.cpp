/*
 * Answers AMF remoting messages sent over HTTP. GatewayCall::read() unpacks the single message of
 * a request, Gateway::run() finds or opens the session its cookie names, and runIn() handles ping,
 * logout and login itself and passes other calls to runOperation(). Requests of the wrong form
 * throw Refusal, while a failed login or a call without one is answered with an AMF fault.
 */
#include "standin/Gateway.h"

#include "runtime/amf/Packet.h"

#include <QUuid>

namespace nexavo::standin {
namespace {

constexpr QByteArrayView Cookie = "ASP.NET_SessionId=";

Response packet(const QString& target, const Value& message)
{
    return {.contentType = "application/x-amf",
            .body = amf::Packet{.bodies = {{target, "null", message}}}.write()};
}

} // namespace

GatewayCall GatewayCall::read(const Request& request)
{
    const std::optional<amf::Packet> packet = amf::Packet::read(request.body);
    // The packet is tested before its bodies are touched. It must hold exactly one body with
    // exactly one item, because only the first of each is read below.
    if (request.headers.value("content-type") != "application/x-amf" || !packet ||
        packet->bodies.size() != 1 || packet->bodies[0].value.items().size() != 1)
        throw Refusal{"the request is not one AMF message"};

    const Value& message = packet->bodies[0].value.items().front();
    // Commands come as numbers, remote calls as names: a number not in the table falls back to the
    // operation's own text.
    static const QHash<int, QString> commands{{5, "ping"}, {8, "login"}, {9, "logout"}};
    // The session id is whatever follows the cookie's name, cut off by length. Without a cookie it
    // is empty, which run() treats as a new session.
    return {.name = commands.value(message["operation"].toInt(), message["operation"].toText()),
            .message = message,
            .responseId = packet->bodies[0].response,
            .sessionId = request.headers.value("cookie").mid(Cookie.size())};
}

Response GatewayCall::result(const Value& body) const
{
    // The client finds the waiting call by the response id in the target and by correlationId,
    // which repeats the id of its message.
    return packet(responseId + "/onResult",
                  Value::object({{"body", body},
                                 {"correlationId", message["messageId"]},
                                 {"headers", Value::object({{"DSId", QString(sessionId)}})}},
                                "flex.messaging.messages.AcknowledgeMessage"));
}

Response GatewayCall::fault(const QString& code, const QString& text) const
{
    return packet(
        responseId + "/onStatus",
        Value::object({{"faultCode", code}, {"faultString", text}, {"correlationId", message["messageId"]}},
                      "flex.messaging.messages.ErrorMessage"));
}

Response Gateway::run(GatewayCall call)
{
    const bool isNew = !m_sessions.contains(call.sessionId);
    // An unknown id is replaced, not adopted, so a cookie from before forgetSessions() gets a
    // fresh session that is not logged in. This must come before the lookup below, which creates
    // the entry under that id.
    if (isNew)
        call.sessionId = QUuid::createUuid().toByteArray(QUuid::Id128);
    Response response = runIn(m_sessions[call.sessionId], call);
    if (isNew)
        response.headers.append({"Set-Cookie", Cookie.toByteArray() + call.sessionId + "; path=/; HttpOnly"});
    return response;
}

Response Gateway::runIn(Session& session, const GatewayCall& call)
{
    if (call.name == u"ping")
        return call.result({});
    if (call.name == u"logout") {
        // Destroys the entry that `session` refers to, so nothing after this line may use it.
        m_sessions.remove(call.sessionId);
        return call.result({});
    }
    if (call.name == u"login") {
        const QString credentials =
            QString::fromUtf8(QByteArray::fromBase64(call.message["body"].toText().toLatin1()));
        // The text is "login:password", split at the first colon only: "ana:x:y" gives the login
        // "ana" and the password "x:y".
        Account* account = m_fleet.account(credentials.section(u':', 0, 0));
        // A failed attempt also clears the account of an earlier login in the same session.
        session.account = account && account->password == credentials.section(u':', 1) ? account : nullptr;
        return session.account ? call.result("success")
                               : call.fault("Client.Authentication", "Invalid credentials");
    }
    // Stands after the three commands, which work without a login, and before everything that
    // needs the account.
    if (!session.account)
        return call.fault("Server.Processing", "WebORB security has rejected access to " + call.name);
    if (call.message["destination"] != "GenericDestination")
        throw Refusal{"unknown destination"};
    return call.result(runOperation(m_fleet, session, call.message["source"].toText(), call.name,
                                    call.message["body"].items()));
}

} // namespace nexavo::standin
