/*
 * Exchanges AMF messages with a gateway over HTTP. `command`, `login` and `call` build a message
 * with `message` and post it through `exchange`, and `outcomeOf` turns the response into a value
 * or a fault. On the way it keeps the cookies, the address suffix and the client id that the
 * gateway hands out. Later requests carry them, so the answer to a ping should be in before the
 * login is built.
 */
#include "runtime/remoting/Session.h"

#include "runtime/amf/Packet.h"

#include <QNetworkCookie>
#include <QUuid>

namespace nexavo {
namespace {

// Fifteen digits keep a numeric code whole: 1234567 stays as it is, where Qt's default of six
// would give 1.23457e+06.
QString asText(const Value& value)
{
    return value.isNumber() ? QString::number(value.toNumber(), 'g', 15) : value.toText();
}

// Takes each part by its `fault...` name, or by the plain name if that is null. A fault without a
// code still gets one, as callers compare codes.
Fault gatewayFault(const Value& message)
{
    const auto either = [&](const char* name, const char* plainName) {
        return asText(message[name].isNull() ? message[plainName] : message[name]);
    };
    const QString code = either("faultCode", "code");
    return {code.isEmpty() ? Fault::ServerProcessing : code, either("faultString", "description"),
            either("faultDetail", "details")};
}

Fault transportFault(const http::Response& response)
{
    switch (response.outcome) {
    case http::Response::Outcome::NotSent:
        return {Fault::MessageSend, response.reason};
    // The gateway may have carried out a request that timed out, so this must not look like one
    // that was never sent.
    case http::Response::Outcome::TimedOut:
        return {Fault::DeliveryInDoubt, response.reason};
    case http::Response::Outcome::Lost:
        return {Fault::CallFailed, response.reason};
    case http::Response::Outcome::Answered:
        break;
    }
    const QString status = QString::number(response.status);
    // These two statuses become the code themselves: 401 gives "401", while 503 gives `CallFailed`
    // and shows only in the text.
    const bool hasOwnCode = response.status == 401 || response.status == 500;
    return {hasOwnCode ? status : Fault::CallFailed, "HTTP " + status + ' ' + response.reason};
}

} // namespace

Watcher Session::command(Command operation, Callback done)
{
    const Value request = message("CommandMessage", "", Value::object({}),
                                  {{"operation", static_cast<int>(operation)}, {"correlationId", ""}});
    return exchange(request, http::DefaultTimeout, std::move(done));
}

Watcher Session::login(const QString& user, const QString& password, Callback done)
{
    // The header `DSCredentialsCharset` below names the charset used here, so the two must change
    // together.
    const QString credentials = QString::fromLatin1((user + ':' + password).toUtf8().toBase64());
    const Value request = message("CommandMessage", "", credentials,
                                  {{"operation", static_cast<int>(Command::Login)}, {"correlationId", ""}},
                                  {{"DSCredentialsCharset", "UTF-8"}});
    return exchange(request, http::DefaultTimeout, [done = std::move(done)](Outcome outcome) {
        // `Channel` knows a refused sign-in by one code only, so the gateway's other spelling is
        // turned into it.
        if (auto* fault = std::get_if<Fault>(&outcome); fault && fault->faultCode == u"Client.Authentication")
            fault->faultCode = Fault::Authentication;
        done(outcome);
    });
}

Watcher Session::call(const QString& destination, const QString& source, const QString& operation,
                      const Value::Array& arguments, Duration timeout, Callback done)
{
    return exchange(
        message("RemotingMessage", destination, arguments, {{"operation", operation}, {"source", source}}),
        timeout, std::move(done));
}

Value Session::message(const QString& type, const QString& destination, const Value& body, Members own,
                       Members headers) const
{
    // Appends the second list to the first. Names and values are parallel lists, so each name
    // needs its value at the same index.
    const auto joined = [](Members first, Members second, QString alias) {
        Value::Object object = Value::object(first, std::move(alias)).members();
        for (const auto& [name, value] : second) {
            object.names.append(name);
            object.values.push_back(value);
        }
        return Value(std::move(object));
    };
    return joined({{"body", body},
                   {"clientId", nullptr},
                   {"destination", destination},
                   {"headers", joined({{"DSId", m_clientId}}, headers, {})},
                   {"messageId", QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                   {"timestamp", 0},
                   {"timeToLive", 0}},
                  own, "flex.messaging.messages." + type);
}

Watcher Session::exchange(const Value& request, Duration timeout, Callback done)
{
    // The gateway addresses its answer by this id: request "/3" is answered to "/3/onResult" or
    // "/3/onStatus".
    const QString responseId = '/' + QString::number(++m_lastResponseId);
    http::Request post{.url = QUrl(m_endpoint + m_addressSuffix),
                       .body = amf::Packet{.bodies = {{"null", responseId, Value::array({request})}}}.write(),
                       .headers = {{"Content-Type", "application/x-amf"}},
                       .timeout = timeout};

    QByteArrayList cookies;
    // Looked up by the plain endpoint, without the suffix, just as `outcomeOf` stores them.
    for (const QNetworkCookie& cookie : m_cookies.cookiesForUrl(QUrl(m_endpoint)))
        cookies.append(cookie.toRawForm(QNetworkCookie::NameAndValueOnly));
    if (!cookies.isEmpty())
        post.headers.append({"Cookie", cookies.join("; ")});

    // The callback shares ownership of the session, so a logout can still be answered after the
    // channel has let go of it.
    return http::send(post, [self = shared_from_this(), responseId, done = std::move(done)](
                                const auto& response) { done(self->outcomeOf(response, responseId)); });
}

Session::Outcome Session::outcomeOf(const http::Response& response, const QString& responseId)
{
    // Done before the status is checked, so that cookies of a failed response count as well.
    for (const auto& [name, value] : response.headers) {
        if (name.toLower() == "set-cookie")
            m_cookies.setCookiesFromUrl(QNetworkCookie::parseCookies(value), QUrl(m_endpoint));
    }
    if (!response.ok())
        return transportFault(response);

    // An unreadable body becomes an empty packet, which passes both loops and ends in the fault at
    // the bottom.
    const amf::Packet packet = amf::Packet::read(response.body).value_or(amf::Packet());
    for (const amf::Packet::Header& header : packet.headers) {
        // A suffix that changed the host would send the password elsewhere.
        const QString suffix = header.value.toText();
        if (header.name == u"AppendToGatewayUrl" &&
            QUrl(m_endpoint + suffix).authority() == QUrl(m_endpoint).authority())
            m_addressSuffix = suffix;
    }
    for (const amf::Packet::Body& body : packet.bodies) {
        const bool isStatus = body.target == responseId + "/onStatus";
        if (!isStatus && (body.target != responseId + "/onResult" || !body.value.isObject()))
            continue;
        const Value& answer = body.value;
        if (answer["headers"]["DSId"].isText())
            m_clientId = answer["headers"]["DSId"].toText();
        // An error can also come as an ordinary result, told by its class or its fault code. The
        // status test stands first because only a result is known to be an object with members.
        if (isStatus || answer.members().alias.endsWith(u"ErrorMessage") || !answer["faultCode"].isNull())
            return gatewayFault(answer);
        return answer["body"];
    }
    return Fault{Fault::CallFailed, "The gateway's answer is unreadable"};
}

} // namespace nexavo
