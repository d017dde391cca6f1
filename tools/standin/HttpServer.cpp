/*
 * A small HTTP server for one request per connection. Bytes wait in the socket until parse() finds
 * a whole request, which then goes to the handler together with a Connection. The handler replies
 * through that Connection, and each answer ends by closing it.
 */
#include "standin/HttpServer.h"

namespace nexavo::standin {
namespace {

/// Nothing while the request is incomplete.
std::optional<Request> parse(const QByteArray& bytes)
{
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    // Splitting at the line feed leaves a carriage return on each line; trimmed() removes it from
    // the header values. Names are stored in lower case, so lookups must use lower case too.
    QByteArrayList lines = bytes.first(headEnd).split('\n');
    const QByteArrayList start = lines.takeFirst().split(' ');
    Request request{.method = start.value(0), .target = start.value(1), .body = bytes.sliced(headEnd + 4)};
    for (const QByteArray& line : std::as_const(lines))
        request.headers.insert(line.left(line.indexOf(':')).toLower(),
                               line.mid(line.indexOf(':') + 1).trimmed());
    // A missing length counts as 0, so a request without a body is complete once its head is.
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return std::nullopt;
    return request;
}

QByteArray reasonOf(int status)
{
    static const QHash<int, QByteArray> reasons{{200, "OK"},          {302, "Found"},
                                                {400, "Bad Request"}, {401, "Unauthorized"},
                                                {404, "Not Found"},   {500, "Internal Server Error"}};
    return reasons.value(status, "Status");
}

} // namespace

QString Request::field(const QString& name) const
{
    // Without a question mark indexOf() gives -1, and the whole target is then searched as if it
    // were the query.
    QByteArray fields = method == "POST" ? body : target.mid(target.indexOf('?') + 1);
    // Plus signs become spaces before the percent codes are decoded, so an encoded %2B still comes
    // out as a plus.
    return QUrlQuery(QString::fromUtf8(fields.replace('+', ' '))).queryItemValue(name, QUrl::FullyDecoded);
}

void Connection::answer(const Response& response) const
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonOf(response.status) +
                      "\r\nConnection: close\r\nContent-Type: " + response.contentType +
                      "\r\nContent-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    close(head + "\r\n" + response.body);
}

void Connection::close(const QByteArray& bytes) const
{
    // The client may have left before the answer was ready; the bytes are then dropped.
    if (!isOpen())
        return;
    m_socket->write(bytes);
    // Qt sends what is still waiting to be written before it closes the connection, so the answer
    // is not cut short.
    m_socket->disconnectFromHost();
}

bool Connection::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

HttpServer::HttpServer(Handler handler) : m_handler(std::move(handler))
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, so all of them are taken.
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

bool HttpServer::listen(quint16 port)
{
    // Port 0 means the port used last, so a server that was closed comes back at the same address.
    // A server already listening stays as it is and reports success.
    if (!m_server.isListening() && !m_server.listen(QHostAddress::LocalHost, port ? port : m_port))
        return false;
    // Read back from the socket, because the system picks the number when 0 is asked for.
    m_port = m_server.serverPort();
    return true;
}

void HttpServer::close()
{
    m_server.close();
    // Closing the server only stops new connections. Those already accepted are its children and
    // are cut off here.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        socket->abort();
}

void HttpServer::serve(QTcpSocket* socket)
{
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        // peek() leaves the bytes in the socket, so an incomplete request is simply parsed again
        // from its start when more arrive.
        if (const std::optional<Request> request = parse(socket->peek(socket->bytesAvailable()))) {
            // Takes the request out of the buffer before the handler runs, so that later bytes do
            // not bring it up a second time.
            socket->readAll();
            m_handler(*request, Connection(socket));
        }
    });
}

} // namespace nexavo::standin
