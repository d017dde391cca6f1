/*
 * Queues remote calls and sends them over one session that opens as it is needed. `call` places an
 * entry in `m_calls`, and `proceed` walks these in order of id: it sends a call if the session is
 * ready, or starts a handshake and leaves the rest waiting. The handshake's callback moves
 * `m_state` on and runs `proceed` again, so a ping, then a login if there are credentials, come
 * before the first call. Outcomes reach the responder through `finish`, which takes the entry out
 * first.
 */
#include "runtime/remoting/Channel.h"

#include "runtime/remoting/Session.h"

namespace nexavo {
namespace {

void report(const Ref<Responder>& responder, const Session::Outcome& outcome)
{
    if (!responder)
        return;
    if (const auto* fault = std::get_if<Fault>(&outcome))
        responder->fault(*fault);
    else
        responder->result(std::get<Value>(outcome));
}

} // namespace

void Channel::call(const RemoteObject& service, const QString& operation, Value::Array arguments,
                   Ref<Responder> responder)
{
    const int id = ++m_lastCallId;
    // The reference outlives `proceed`, since a map leaves its entries in place when others are
    // added.
    Call& call = m_calls[id] = {service, operation, std::move(arguments), std::move(responder),
                                Clock::current().elapsed() + CallTimeout};
    proceed();
    if (!call.sent) {
        call.pending = Clock::current().after(CallTimeout, [this, id] {
            finish(id, Fault{Fault::MessageSend, "No session in time"});
        });
    }
}

void Channel::setCredentials(const QString& user, const QString& password)
{
    const Credentials credentials{user, password};
    // An answer to the earlier user must not pass for this one's sign-in.
    if (m_credentials && m_credentials != credentials)
        m_calls.clear();
    // With the same credentials the session stays, and going back from `Ready` to `Open` makes the
    // next call log in again.
    if (m_credentials != credentials)
        dropSession();
    else if (m_state == State::Ready)
        m_state = State::Open;
    m_credentials = credentials;
    proceed();
}

void Channel::logout(Ref<Responder> responder)
{
    // Before the first ping is answered there is nothing to log out of, and the responder just
    // gets an empty result. That also comes by way of the clock, so it is heard after `logout` has
    // returned.
    const Ref<Session> session = m_state == State::New ? nullptr : m_session;
    m_credentials.reset();
    dropSession();
    m_calls.clear();

    const auto done = [responder = std::move(responder)](const Session::Outcome& outcome) {
        report(responder, outcome);
    };
    m_logout = session ? session->command(Session::Command::Logout, done)
                       : Clock::current().after(0ms, [done] { done(Value()); });
}

void Channel::dropSession()
{
    // The handshake goes too, or its late answer would change the state of the next session. The
    // credentials stay, so that session logs in with them.
    m_handshake.reset();
    m_session.reset();
    m_state = State::New;
}

void Channel::proceed()
{
    for (auto& [id, call] : m_calls) {
        // A call past its deadline is left to its timer, which may not have run yet.
        if (call.sent || call.deadline <= Clock::current().elapsed() ||
            (call.responder && !call.responder->maySend()))
            continue;
        if (m_handshake)
            return;
        if (!m_session || m_session->endpoint() != call.service.endpoint) {
            dropSession();
            m_session = std::make_shared<Session>(call.service.endpoint);
        }
        if (m_state == State::Ready)
            send(id, call);
        else
            shakeHands();
    }
}

void Channel::shakeHands()
{
    const bool isLogin = m_state == State::Open;
    const auto done = [this, isLogin](const Session::Outcome& outcome) {
        m_handshake.reset();
        if (const auto* fault = std::get_if<Fault>(&outcome)) {
            // Trying a refused password again and again could lock the account.
            if (fault->faultCode == Fault::Authentication) {
                m_credentials.reset();
                dropSession();
            }
            // After other faults the session and its state stay, so the next call repeats only the
            // step that failed.
            failWaitingCalls(*fault);
        } else {
            m_state = isLogin || !m_credentials ? State::Ready : State::Open;
        }
        proceed();
    };
    m_handshake = isLogin ? m_session->login(m_credentials->user, m_credentials->password, done)
                          : m_session->command(Session::Command::Ping, done);
}

void Channel::send(int id, Call& call)
{
    call.sent = true;
    if (call.responder)
        call.responder->goesOut();
    // Replaces the waiting timer. The request gets what is left of the time: after 20 s of
    // waiting, 40 of the 60 s.
    call.pending = m_session->call(call.service.destination, call.service.source, call.operation,
                                   call.arguments, call.deadline - Clock::current().elapsed(),
                                   [this, id](const Session::Outcome& outcome) { finish(id, outcome); });
}

void Channel::finish(int id, const Session::Outcome& outcome)
{
    const auto ended = m_calls.extract(id);
    if (!ended)
        return;
    // Its time-out or a failed handshake says nothing about a call that was no longer wanted.
    const Call& call = ended.mapped();
    if (!call.sent && call.responder && !call.responder->maySend())
        return;
    report(call.responder, outcome);
}

void Channel::failWaitingCalls(const Fault& fault)
{
    // Only those that wait now: a responder may place a new call, which deserves an attempt of its own.
    std::vector<int> waiting;
    for (const auto& [id, call] : m_calls) {
        if (!call.sent)
            waiting.push_back(id);
    }
    // A responder may drop further calls on the way, for instance by a logout. `finish` ignores an
    // id that is gone.
    for (const int id : waiting)
        finish(id, fault);
}

} // namespace nexavo
