#pragma once

#include "runtime/events/Field.h"
#include "runtime/remoting/Responder.h"
#include "runtime/time/Clock.h"

#include <map>
#include <optional>

namespace nexavo {

class Session;

/// A service on a gateway, as the messages to it name it.
struct RemoteObject
{
    QString destination;
    QString source;
    QString endpoint;
};

/// The connection to the gateway that all remote objects share. It opens a session, logs it in and holds the
/// calls back until that is done. A call is sent at most once and ends within `CallTimeout`, always after
/// `call` has returned; one that its responder gave up before it went out ends unheard.
class Channel
{
public:
    static constexpr Duration CallTimeout = 60s;

    /// Without a responder the outcome is ignored.
    void call(const RemoteObject& service, const QString& operation, Value::Array arguments,
              Ref<Responder> responder);

    /// The next call logs in with these first, even if they are the ones already in use. Calls that were
    /// placed with other credentials are dropped.
    void setCredentials(const QString& user, const QString& password);

    /// Forgets the credentials and the session at once, drops every call that has not ended, and tells the
    /// gateway.
    void logout(Ref<Responder> responder);

private:
    enum class State { New, Open, Ready };
    struct Credentials
    {
        QString user;
        QString password;
        bool operator==(const Credentials&) const = default;
    };
    struct Call
    {
        RemoteObject service;
        QString operation;
        Value::Array arguments;
        Ref<Responder> responder;
        Duration deadline;
        bool sent = false;
        /// The time-out while it waits, the request once it is sent.
        Watcher pending;
    };

    void dropSession();
    void proceed();
    void shakeHands();
    void send(int id, Call& call);
    void finish(int id, const std::variant<Value, Fault>& outcome);
    void failWaitingCalls(const Fault& fault);

    std::optional<Credentials> m_credentials;
    Ref<Session> m_session;
    State m_state = State::New;
    Watcher m_handshake;
    std::map<int, Call> m_calls;
    int m_lastCallId = 0;
    Watcher m_logout;
};

} // namespace nexavo
