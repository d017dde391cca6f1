/*
 * Sends HTTP requests through Qt and reports each outcome to a callback. send() takes a manager
 * with room and starts an Exchange on it, which holds the reply, the deadline and the callback. A
 * finished reply, an oversized answer or a missed deadline goes through finish() to end(), while a
 * dropped handle calls end() directly and so silences the callback. The counters and the manager
 * list are plain statics without locks, so calls have to stay on one thread.
 */
#include "runtime/http/Http.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QRandomGenerator>

namespace nexavo::http {
namespace {

/// A body that can be read only once. Qt repeats a POST whose connection closes before the answer if it can
/// rewind the body, and a repeated command would unlock the doors twice.
class OneShotBody final : public QIODevice
{
public:
    explicit OneShotBody(QByteArray bytes) : m_bytes(std::move(bytes)) { open(ReadOnly); }

    [[nodiscard]] bool isSequential() const override { return true; }
    bool reset() override { return false; }
    // The base class may already have moved bytes from m_bytes into its own read buffer, so its
    // count is added.
    [[nodiscard]] qint64 bytesAvailable() const override
    {
        return m_bytes.size() + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 limit) override
    {
        // Bytes handed out are dropped for good. An empty body gives -1, the end of the data,
        // where 0 would mean that more may follow: 10 bytes read 4 at a time give 4, 4, 2 and then
        // -1.
        const qint64 count = std::min<qint64>(limit, m_bytes.size());
        std::copy_n(m_bytes.constData(), count, data);
        m_bytes.remove(0, count);
        return count > 0 ? count : -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
};

/// Qt opens six connections to a host and queues the rest, so a few polls that hang would hold a command
/// back. A manager that is full is therefore joined by another.
class Manager final : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

    static Manager& withRoom()
    {
        // The QPointers turn null when the application deletes its managers, and such entries are
        // skipped. With six exchanges under way on the first manager, the seventh goes to a second
        // one.
        static QList<QPointer<Manager>> managers;
        for (const QPointer<Manager>& manager : std::as_const(managers)) {
            if (manager && manager->load < 6)
                return *manager;
        }
        return *managers.emplace_back(new Manager(QCoreApplication::instance()));
    }

    int load = 0;
};

int inFlight = 0;
// Counts the exchanges in inFlight whose requestSent signal has not come yet.
int unsent = 0;

QNetworkRequest prepared(const Request& request)
{
    // Any other scheme gives an empty URL, which fails: an address from outside must not open a local file.
    const bool isWeb = request.url.scheme() == u"http" || request.url.scheme() == u"https";
    QNetworkRequest made(isWeb ? request.url : QUrl());
    made.setHeader(QNetworkRequest::UserAgentHeader, userAgent());
    made.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // With both cookie attributes manual, Qt neither adds stored cookies nor keeps those of the
    // answer.
    made.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    made.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // The order decides who wins: a caller's header replaces the User-Agent above, but not the
    // Connection header below.
    for (const auto& [name, value] : request.headers)
        made.setRawHeader(name, value);
    // No connection is kept: a POST sent into one that has gone stale could not be tried again.
    made.setRawHeader("Connection", "close");
    if (request.body) {
        // The one-shot body cannot tell Qt its full size, and unbuffered sending of such a device
        // needs the length stated here.
        made.setHeader(QNetworkRequest::ContentLengthHeader, request.body->size());
        made.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        made.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    }
    return made;
}

class Exchange final : public QObject
{
public:
    Exchange(Manager& manager, const Request& request, Callback done)
        : QObject(&manager), m_manager(manager), m_done(std::move(done))
    {
        // The three counts go up before the request starts, and end() takes them back.
        ++inFlight;
        ++unsent;
        ++manager.load;
        if (request.body) {
            auto* body = new OneShotBody(*request.body);
            m_reply = manager.post(prepared(request), body);
            // The reply reads the body while sending, so the body has to live as long as the
            // reply, which in turn belongs to this exchange.
            body->setParent(m_reply);
        } else {
            m_reply = manager.get(prepared(request));
        }
        m_reply->setParent(this);

        // The signal can come again, as after a redirect. The exchange on m_sent lets only the
        // first one lower the count.
        connect(m_reply, &QNetworkReply::requestSent, this,
                [this] { unsent -= std::exchange(m_sent, true) ? 0 : 1; });
        connect(m_reply, &QNetworkReply::finished, this, [this] { finish(response()); });
        // Nothing reads the body before the reply finishes, so the bytes available are all that
        // have arrived. Exactly 48 MiB still passes.
        connect(m_reply, &QNetworkReply::readyRead, this, [this] {
            if (m_reply->bytesAvailable() > MaxAnswerBytes)
                finish({.outcome = Response::Outcome::Lost, .reason = "The answer is too large"});
        });
        m_deadline = Clock::current().after(request.timeout, [this] {
            finish({.outcome = m_sent ? Response::Outcome::TimedOut : Response::Outcome::NotSent,
                    .reason = "No answer in time"});
        });
    }

    void end()
    {
        // Both finish() and the handle can get here, and the counts may go down only once.
        if (std::exchange(m_ended, true))
            return;
        --inFlight;
        unsent -= m_sent ? 0 : 1;
        --m_manager.load;
        m_deadline.reset();
        // abort() emits finished, which would report a second outcome if the reply were still
        // connected.
        m_reply->disconnect(this);
        if (m_reply->isRunning())
            m_reply->abort();
        // This may be running inside a signal of the reply or inside the deadline's handler, so
        // deletion has to wait for the event loop.
        deleteLater();
    }

private:
    void finish(const Response& response)
    {
        // The callback runs last, from a local copy. By then the counts are already lowered, and a
        // handle that it drops finds the exchange ended.
        const Callback done = std::exchange(m_done, {});
        end();
        done(response);
    }

    [[nodiscard]] Response response() const
    {
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = m_reply->error();
        // Connection and proxy errors lie below ContentAccessDenied. Errors that only mirror an
        // HTTP status lie above, so a 404 still counts as Answered, while a connection lost in
        // mid-body is broken even though its status arrived.
        const bool broken = (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied) ||
                            error == QNetworkReply::ProtocolFailure;
        if (!status.isValid() || broken) {
            // Qt reports a body that it could not send again instead of the closed connection.
            const bool sent = m_sent || status.isValid() || error == QNetworkReply::ContentReSendError;
            return {.outcome = sent ? Response::Outcome::Lost : Response::Outcome::NotSent,
                    .reason = m_reply->errorString()};
        }
        return {.outcome = Response::Outcome::Answered,
                .status = status.toInt(),
                .reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
                .headers = m_reply->rawHeaderPairs(),
                .body = m_reply->readAll()};
    }

    Manager& m_manager;
    Callback m_done;
    QNetworkReply* m_reply = nullptr;
    Watcher m_deadline;
    bool m_sent = false;
    bool m_ended = false;
};

} // namespace

Watcher send(const Request& request, Callback done)
{
    // The manager owns the exchange, not the handle. After detach() it runs to its end and still
    // calls back, and once it is deleted the pointer is null and the handle does nothing.
    return Watcher([exchange = QPointer(new Exchange(Manager::withRoom(), request, std::move(done)))] {
        if (exchange)
            exchange->end();
    });
}

Watcher get(const QString& address, Callback done, Duration timeout)
{
    return send({.url = QUrl(address), .timeout = timeout}, std::move(done));
}

Watcher postForm(const QString& address, const FormFields& fields, Callback done)
{
    // Even without fields the body is set, though empty, so the request stays a POST.
    return send({.url = QUrl(address),
                 .body = formEncoded(fields),
                 .headers = {{"Content-Type", "application/x-www-form-urlencoded"}}},
                std::move(done));
}

QByteArray formEncoded(const FormFields& fields)
{
    // Spaces are left alone at first and then become plus signs. A real plus is already %2B by
    // then, so "a b+c" gives "a+b%2Bc".
    const auto encoded = [](const QString& text) {
        return QUrl::toPercentEncoding(text, " *", "~").replace(' ', '+');
    };
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs.append(encoded(name) + '=' + encoded(value));
    return pairs.join('&');
}

QString withAntiCache(const QString& address)
{
    // The query is simply appended, so `address` must come without a query or fragment of its own.
    return address + "?anticash=" + QString::number(QRandomGenerator::global()->generateDouble(), 'f', 16);
}

QByteArray userAgent()
{
    return "Nexavo/" NEXAVO_VERSION;
}

int requestsInFlight()
{
    return inFlight;
}

int requestsUnsent()
{
    return unsent;
}

} // namespace nexavo::http
