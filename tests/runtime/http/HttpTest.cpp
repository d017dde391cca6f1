/*
 * Fetches addresses over real connections and checks how each attempt is classified: not sent,
 * lost or answered well. Both tests go through one helper that turns the asynchronous get into a
 * blocking one. The certificate test changes Qt's process-wide default TLS configuration halfway,
 * so the refused fetch has to come before the trusted one.
 */
#include "runtime/http/Http.h"

#include "support/Environment.h"
#include "support/Program.h"

#include <QSslConfiguration>

namespace nexavo {
namespace {

using Outcome = http::Response::Outcome;

http::Response fetched(const QString& address)
{
    std::optional<http::Response> response;
    // The handle stays in scope during the wait and, being declared after the optional, is
    // destroyed before the variable that the callback writes to. If the wait fails, the caller
    // gets a default response.
    const Watcher request = http::get(address, [&](const http::Response& answer) { response = answer; });
    EXPECT_TRUE(waitUntil([&] { return response.has_value(); }));
    return response.value_or(http::Response());
}

TEST(Http, TrustsOnlyAServerWhoseCertificateChecksOut)
{
    const QTemporaryDir folder;
    const QString certificate = folder.filePath("certificate.pem");
    const QString key = folder.filePath("key.pem");
    outputOf("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=test", "-addext",
                         "subjectAltName=IP:127.0.0.1", "-out", certificate, "-keyout", key});
    // A new one each time, since Qt keeps the settings of a host that it has met.
    const auto fetchedFromNewServer = [&] {
        BackgroundProgram server("python3",
                                 {NEXAVO_SOURCE_DIR "/tests/runtime/http/https_server.py", certificate, key});
        return fetched(server.nextLine());
    };

    EXPECT_EQ(fetchedFromNewServer().outcome, Outcome::NotSent);

    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    trusting.addCaCertificates(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    EXPECT_TRUE(fetchedFromNewServer().ok());
}

TEST(Http, AnAnswerThatIsCutShortOrTooLargeIsLostAndNoFileIsRead)
{
    // The short answer promises 10 bytes and closes after 3; any other path gets a body one byte
    // over the limit.
    standin::HttpServer server([](const standin::Request& request, const standin::Connection& connection) {
        if (request.path() == u"/short")
            connection.close("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc");
        else
            connection.answer({.body = QByteArray(http::MaxAnswerBytes + 1, 'x')});
    });
    ASSERT_TRUE(server.listen());

    EXPECT_EQ(fetched(server.url() + "/short").outcome, Outcome::Lost);
    EXPECT_EQ(fetched(server.url() + "/large").outcome, Outcome::Lost);
    EXPECT_EQ(fetched("file://" NEXAVO_SOURCE_DIR "/CMakeLists.txt").outcome, Outcome::NotSent);
}

} // namespace
} // namespace nexavo
