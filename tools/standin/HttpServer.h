#pragma once

#include "runtime/http/Http.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

namespace nexavo::standin {

struct Request
{
    QByteArray method;
    /// The path and the query, as they were sent.
    QByteArray target;
    /// By lower-case name.
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;

    [[nodiscard]] QString path() const { return QUrl::fromEncoded(target).path(); }
    /// A field of the query, or of a posted form.
    [[nodiscard]] QString field(const QString& name) const;
};

struct Response
{
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    http::Headers headers;
};

/// One request's connection; it may be answered at once or later.
class Connection
{
public:
    explicit Connection(QTcpSocket* socket) : m_socket(socket) {}

    void answer(const Response& response) const;
    /// Sends bytes as they are and closes.
    void close(const QByteArray& bytes = {}) const;
    [[nodiscard]] bool isOpen() const;

private:
    QPointer<QTcpSocket> m_socket;
};

/// Just enough of HTTP/1.1, on loopback: one request for each connection.
class HttpServer : public QObject
{
public:
    using Handler = std::function<void(const Request&, const Connection&)>;

    explicit HttpServer(Handler handler);

    /// 0 takes a free port, or the one that it had before.
    bool listen(quint16 port = 0);
    /// Refuses new connections and cuts the open ones.
    void close();
    [[nodiscard]] QString url() const { return "http://127.0.0.1:" + QString::number(m_port); }

private:
    void serve(QTcpSocket* socket);

    Handler m_handler;
    QTcpServer m_server;
    quint16 m_port = 0;
};

} // namespace nexavo::standin
