/*
 * Places remote calls through a channel and checks what reaches the server and which outcome the
 * caller is told. A recorder turns each ending into one string: "result" or the fault code, and
 * empty while the call is open. Before the first call the channel opens a session with a ping and,
 * when credentials are set, a login. The manual clock drives the timeouts, while waiting for the
 * network lets requests and answers pass between the steps. The last test uses a server of its own
 * to see the raw session data.
 */
#include "runtime/remoting/Channel.h"

#include "runtime/amf/Packet.h"
#include "runtime/storage/Files.h"
#include "support/Environment.h"
#include "support/Program.h"

namespace nexavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Recorder : Responder
{
    void result(const Value&) override { outcome = "result"; }
    void fault(const Fault& info) override { outcome = info.faultCode; }
    QString outcome;
};

struct ChannelTest : testing::Test, Environment
{
    ChannelTest() { channel.setCredentials("ana", "ana-2026"); }

    // The default is a single argument that is itself a list holding one number, not the number
    // alone.
    Ref<Recorder> call(const QString& operation = "SendDoorsUnlock",
                       Value::Array arguments = {Value::array({501})})
    {
        auto recorder = std::make_shared<Recorder>();
        channel.call({"GenericDestination", "Vantor.Service.ActionService",
                      service.server().url() + "/QKAPP/weborb.aspx"},
                     operation, std::move(arguments), recorder);
        return recorder;
    }

    QString outcomeOfCall()
    {
        const Ref<Recorder> recorder = call();
        waitForNetwork();
        // The whole time limit passes, so a call without an answer has ended too. Waiting for the
        // network within the advance lets delayed answers come in before the limit.
        clock.advance(Channel::CallTimeout, [this] { waitForNetwork(); });
        return recorder->outcome;
    }

    Channel channel;
};

TEST_F(ChannelTest, OpensOneSessionForCallsThatArePlacedTogether)
{
    const auto first = call();
    const auto second = call();
    waitForNetwork();

    QStringList names;
    // as_const keeps the loop from detaching, and so copying, the Qt container.
    for (const StandIn::Received& request : std::as_const(service.log))
        names << request.name;
    // The second call is placed before the session exists and waits for the same ping and login
    // instead of starting its own.
    EXPECT_THAT(names, ElementsAre("ping", "login", "SendDoorsUnlock", "SendDoorsUnlock"));
    EXPECT_EQ(first->outcome + second->outcome, "resultresult");
}

TEST_F(ChannelTest, SortsEveryOutcomeAndNeverRepeatsACall)
{
    // A call that was sent but not answered in time is in doubt, because the server may have
    // carried it out. An answer addressed to a request that was never made counts as a failure,
    // and a late one still counts if it comes within the limit, here after 59 s.
    const std::pair<Answer, const char*> rows[] = {
        {Answer::runAndDrop(), "Channel.Call.Failed"},
        {Answer::status(401), "401"},
        {Answer::status(500), "500"},
        {Answer::status(302), "Channel.Call.Failed"},
        {Answer::status(404), "Channel.Call.Failed"},
        {Answer::body(""), "Channel.Call.Failed"},
        {Answer::body("<html>"), "Channel.Call.Failed"},
        {Answer::body(amf::Packet{.bodies = {{"/99/onResult", "", Value::object({})}}}.write()),
         "Channel.Call.Failed"},
        {Answer::hold(), "Client.Error.DeliveryInDoubt"},
        {Answer::fault("Some.Code"), "Some.Code"},
        {Answer::fault({}), "Server.Processing"},
        {Answer::late(59s), "result"},
    };
    for (const auto& [answer, expected] : rows) {
        service.log.clear();
        service.script("SendDoorsUnlock", answer);
        EXPECT_EQ(outcomeOfCall(), expected);
        // The log is cleared for each row, so a count of 1 shows that the call was sent once even
        // when its answer was lost. Repeating it could carry out the command twice.
        EXPECT_EQ(countOf("SendDoorsUnlock"), 1) << expected;
    }

    setOnline(false);
    EXPECT_EQ(outcomeOfCall(), "Client.Error.MessageSend");
}

TEST_F(ChannelTest, ACallEndsInTimeHoweverSlowTheHandshake)
{
    // Either step alone would fit into the limit, but together they take 100 s. The call therefore
    // ends while the login is still open, and as it never went out, the fault is a failed send and
    // not a delivery in doubt.
    service.script("ping", Answer::late(50s));
    service.script("login", Answer::late(50s));
    EXPECT_EQ(outcomeOfCall(), "Client.Error.MessageSend");

    // This passes the moment when the login would be answered. A call already reported as failed
    // must not be sent after all.
    clock.advance(60s, [this] { waitForNetwork(); });
    EXPECT_EQ(countOf("SendDoorsUnlock"), 0);
}

TEST_F(ChannelTest, AWrongPasswordFailsEvenAfterAGoodOneAndEndsItsLogin)
{
    EXPECT_EQ(outcomeOfCall(), "result");
    channel.setCredentials("ana", "wrong");
    EXPECT_EQ(outcomeOfCall(), "Channel.Authentication.Error");
    // The failed login is not tried again: this call ends with a fault from the server, and the
    // count stays at two, one login for each password.
    EXPECT_EQ(outcomeOfCall(), "Server.Processing");
    EXPECT_EQ(countOf("login"), 2);
}

TEST_F(ChannelTest, CallsThatHangDoNotHoldBackTheNext)
{
    // Ten is more than the six connections that Qt's network access manager opens to one host over
    // HTTP/1.1, so a channel that left hanging calls in that queue would block the next one.
    service.script("SendDoorsUnlock", Answer::hold(), 10);
    for (int i = 0; i < 10; ++i)
        call();
    const auto next = call("SendHorn");
    waitForNetwork();
    EXPECT_EQ(next->outcome, "result");
}

TEST_F(ChannelTest, AnIndependentDecoderReadsWhatWeSend)
{
    call("SetSpeedingAlert", {Value::array({501}), 80, true});
    waitForNetwork();

    QByteArray dump;
    for (const StandIn::Received& entry : std::as_const(service.log)) {
        const QByteArray& body = entry.request.body;
        // The decoder works on captured packets, so each logged body gets an HTTP header again;
        // the content type tells it to read the body as AMF.
        const QByteArray post =
            "POST /QKAPP/weborb.aspx HTTP/1.1\r\nContent-Type: application/x-amf\r\nContent-Length: " +
            QByteArray::number(body.size()) + "\r\n\r\n" + body;
        // An offset of zero makes text2pcap begin a new packet, so each request becomes one packet
        // on one line.
        dump += "000000 " + post.toHex(' ') + '\n';
    }
    ASSERT_TRUE(files::replace(dataFolder.filePath("dump"), dump));
    // The dummy TCP header uses port 80, which makes tshark read the payload as HTTP.
    outputOf("text2pcap", {"-T", "40000,80", dataFolder.filePath("dump"), dataFolder.filePath("capture")});
    const std::string decoded =
        outputOf("tshark", {"-r", dataFolder.filePath("capture"), "-O", "amf"}).toStdString();

    EXPECT_THAT(decoded, testing::Not(HasSubstr("Malformed")));
    for (const char* expected : {"flex.messaging.messages.CommandMessage", "Integer: 5\n", "Integer: 8\n",
                                 "String: YW5hOmFuYS0yMDI2\n", "flex.messaging.messages.RemotingMessage",
                                 "String: SetSpeedingAlert\n", "Integer: 501\n", "Integer: 80\n",
                                 "String: Vantor.Service.ActionService\n"})
        EXPECT_THAT(decoded, HasSubstr(expected));
}

TEST_F(ChannelTest, ReadsAPlainStatusObjectWithANumberForItsCode)
{
    // The code arrives as a floating-point number and must be reported as "401", without a
    // fraction. It answers the ping, so the call itself is never sent.
    const Value status = Value::object({{"code", 401.0}, {"description", "No"}});
    service.script("ping", Answer::body(amf::Packet{.bodies = {{"/1/onStatus", "", status}}}.write()));
    EXPECT_EQ(outcomeOfCall(), "401");
    EXPECT_EQ(countOf("SendDoorsUnlock"), 0);
}

TEST(Channel, KeepsTheCookiesIdAndSuffixOfASessionUntilItsLogout)
{
    QStringList seen;
    standin::HttpServer gateway([&](const standin::Request& request, const standin::Connection& connection) {
        const amf::Packet::Body asked = amf::Packet::read(request.body).value().bodies.at(0);
        // Each entry is the target, the cookies and the session id, separated by spaces. A request
        // without cookies therefore has two spaces in a row, and one without an id ends in "nil".
        seen << request.target + ' ' + request.headers.value("cookie") + ' ' +
                    asked.value.items().at(0)["headers"]["DSId"].toText();
        // The second suffix would lead to another host.
        const amf::Packet answer{
            .headers = {{"AppendToGatewayUrl", "/;s=1"}, {"AppendToGatewayUrl", "@127.0.0.2/"}},
            .bodies = {{asked.response + "/onResult", "",
                        Value::object({{"headers", Value::object({{"DSId", "X"}})}})}}};
        connection.answer(
            {.body = answer.write(), .headers = {{"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}}});
    });
    ASSERT_TRUE(gateway.listen());

    Channel channel;
    for (int session = 0; session < 2; ++session) {
        const auto called = std::make_shared<Recorder>();
        channel.call({"D", "S", gateway.url()}, "GetVersion", {}, called);
        ASSERT_TRUE(waitUntil([&] { return called->outcome == u"result"; }));
        const auto loggedOut = std::make_shared<Recorder>();
        channel.logout(loggedOut);
        ASSERT_TRUE(waitUntil([&] { return loggedOut->outcome == u"result"; }));
    }
    const QString fresh = "/  nil";
    const QString known = "/;s=1 a=1; b=2 X";
    // Without credentials there is no login, so each session makes three requests: the opening
    // one, the call and the logout. The opening one carries nothing from before, which shows that
    // the logout has cleared the suffix, the cookies and the id.
    EXPECT_THAT(seen, ElementsAre(fresh, known, known, fresh, known, known));
}

} // namespace
} // namespace nexavo
