#include "runtime/soap/Soap.h"

#include "runtime/soap/Envelope.h"
#include "standin/SoapService.h"
#include "support/Environment.h"
#include "support/Program.h"

namespace nexavo {
namespace {

using Result = std::optional<QString>;

constexpr auto AccountPath = "/WebServiceClient/WebServiceClient.asmx";

Result resultOf(const QString& wsdl, const QString& operation, const QStringList& arguments)
{
    // Two levels of optional: the outer one says whether an answer has come, the inner one whether
    // it is a text or a fault. Using emplace fills the outer level even for a fault.
    std::optional<Result> result;
    const Watcher call =
        soap::call(wsdl, operation, arguments, 60s, [&](const Result& text) { result.emplace(text); });
    // The callback must not run inside the call itself, because the caller does not hold the
    // handle yet.
    EXPECT_FALSE(result) << "answered before the call had returned";
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }));
    return result.value_or("no answer");
}

QByteArray wsdlWith(const QByteArray& before = {}, const QByteArray& after = {})
{
    QByteArray wsdl = standin::SoapService{"/a.asmx", "Op", {"first"}}.wsdl("http://inner:8080").body;
    // Every occurrence is replaced. If the pattern is not found, the description stays sound, so a
    // test that expects a refusal fails instead of passing by accident.
    return before.isEmpty() ? wsdl : wsdl.replace(before, after);
}

QByteArray envelopeOf(const QByteArray& body)
{
    return "<Envelope xmlns='http://schemas.xmlsoap.org/soap/envelope/'><Body>" + body + "</Body></Envelope>";
}

TEST(Soap, CallsBothOperationsOfAServerThatIsNotOurs)
{
    BackgroundProgram server("/usr/bin/python3", {NEXAVO_SOURCE_DIR "/tests/runtime/soap/spyne_service.py"});
    const QString wsdl = "http://127.0.0.1:" + server.nextLine() + "/?wsdl";

    EXPECT_EQ(resultOf(wsdl, "setCallback", {"+57 300", "José <&> Muñoz", "4.6", "-74.08"}),
              "+57 300|José <&> Muñoz|4.6|-74.08");
    // The text holds the characters that end a CDATA section, so it comes back whole only if it is
    // escaped properly on the way out and in.
    EXPECT_EQ(resultOf(wsdl, "SearchClient", {"iñaki<&>]]>@correo.example"}), "iñaki<&>]]>@correo.example");
    EXPECT_EQ(resultOf(wsdl, "SearchClient", {"nothing"}), "");
    EXPECT_EQ(resultOf(wsdl, "SearchClient", {"fault"}), std::nullopt);
    // These last three are refused for an operation the description does not offer, a wrong number
    // of arguments, and a control character that XML 1.0 cannot carry.
    EXPECT_EQ(resultOf(wsdl, "Unknown", {"a"}), std::nullopt);
    EXPECT_EQ(resultOf(wsdl, "SearchClient", {"one", "too many"}), std::nullopt);
    EXPECT_EQ(resultOf(wsdl, "SearchClient", {"bell \a"}), std::nullopt);
}

struct SoapCall : testing::Test, Environment
{
    QString wsdl = service.server().url() + AccountPath + "?wsdl";
};

TEST_F(SoapCall, AFailureOfEitherStepIsAFaultAndNothingIsSentTwice)
{
    for (const Answer& failure : {Answer::status(500), Answer::body("<html>"), Answer::drop()}) {
        service.script(AccountPath, failure, StandIn::Always);
        EXPECT_EQ(resultOf(wsdl, "SearchClient", {"a@b.co"}), std::nullopt);
        service.clearScript();
        service.script("SearchClient", failure);
        EXPECT_EQ(resultOf(wsdl, "SearchClient", {"a@b.co"}), std::nullopt);
    }
    // One request for each of the three failures of the second step. Calls whose description
    // failed never got that far, and none was repeated.
    EXPECT_EQ(countOf("SearchClient"), 3);
    EXPECT_EQ(resultOf("", "SearchClient", {"a@b.co"}), std::nullopt);

    service.script("SearchClient", Answer::result("2"));
    EXPECT_EQ(resultOf(wsdl, "SearchClient", {"a@b.co"}), "2");
}

TEST_F(SoapCall, BothStepsShareOneTimeOut)
{
    service.script(AccountPath, Answer::late(40s));
    service.script("SearchClient", Answer::hold());
    std::vector<Result> results;
    soap::call(wsdl, "SearchClient", {"a@b.co"}, 60s, [&](const Result& text) {
        results.push_back(text);
    }).detach();
    waitForNetwork();
    clock.advance(40s);
    ASSERT_TRUE(waitUntil([&] { return countOf("SearchClient") == 1; }));

    // The description used 40 of the 60 s. At 59.999 s the call is still open, and one millisecond
    // later it ends with a single fault; a limit for each step would last until 100 s.
    clock.advance(19'999ms);
    EXPECT_TRUE(results.empty());
    clock.advance(1ms);
    EXPECT_THAT(results, testing::ElementsAre(std::nullopt));
}

TEST_F(SoapCall, EndsWithItsHandleInEitherStep)
{
    for (const QString step : {AccountPath, "SearchClient"}) {
        service.script(step, Answer::hold());
        Watcher call =
            soap::call(wsdl, "SearchClient", {"a@b.co"}, 60s, [](const Result&) { ADD_FAILURE(); });
        ASSERT_TRUE(waitUntil([&] { return countOf(step) == 1; }));
        // Dropping the handle ends the request at once, whichever step is under way. The callback
        // reports a failure if it ever runs, also when the clock later passes the time limit.
        call.reset();
        EXPECT_EQ(http::requestsInFlight(), 0);
    }
    clock.advance(60s);
}

TEST(Wsdl, ADescriptionLoadedOverTlsNeverLeadsToAPlainCall)
{
    // The description names a plain address on an inner host. Loaded over TLS, the call goes back
    // to the host and scheme that the description came from; loaded over plain HTTP, the named
    // address is used as it is.
    EXPECT_EQ(soap::readOperation(wsdlWith(), QUrl("https://front/a.asmx?wsdl"), "Op").value().address,
              QUrl("https://front/a.asmx"));
    EXPECT_EQ(soap::readOperation(wsdlWith(), QUrl("http://front/a.asmx?wsdl"), "Op").value().address,
              QUrl("http://inner:8080/a.asmx"));
}

TEST(Wsdl, ParametersOfAnUnqualifiedSchemaAreInNoNamespace)
{
    // Without this attribute the schema falls back to unqualified elements, so the parameter has
    // to cancel the namespace inherited from its parent with an empty xmlns.
    const auto operation = soap::readOperation(wsdlWith(R"(elementFormDefault="qualified")", ""), {}, "Op");
    EXPECT_THAT(
        soap::writeRequest(operation.value(), {"1"}).value().toStdString(),
        testing::HasSubstr(R"(<Op xmlns="http://services.nexavo.example/"><first xmlns="">1</first></Op>)"));
}

TEST(Wsdl, AnUnsoundDescriptionOffersNothing)
{
    // Each change breaks one thing, such as the closing tag, the scheme of the address or a
    // reference to a message. The last two put markup into a parameter name and a line break into
    // an attribute, which would alter the request if they were written out unchecked.
    const std::pair<QByteArray, QByteArray> changes[] = {
        {"</wsdl:definitions>", ""},
        {"<wsdl:definitions", "<!DOCTYPE d [<!ENTITY a 'b'>]><wsdl:definitions"},
        {"soap:address", "soap12:address"},
        {"http://inner:8080", "file://"},
        {"tns:In", "tns:Absent"},
        {"tns:Op", "s:Op"},
        {R"(name="first")", R"(name="a&gt;&lt;b")"},
        {R"(Op" style)", R"(Op&#13;&#10;Cookie: a" style)"},
    };
    for (const auto& [before, after] : changes)
        EXPECT_FALSE(soap::readOperation(wsdlWith(before, after), {}, "Op")) << before.constData();
}

TEST(SoapAnswer, GivesTheResultOrAFault)
{
    // The first answer joins plain text, a CDATA section and a character reference, "tr" + "u" +
    // "e", skips the white space and takes only the first child. The fourth lacks just its final
    // character: the result has been read by then, but the document must be well formed to its
    // end.
    const std::pair<QByteArray, Result> cases[] = {
        {envelopeOf("\n<R>\n<V>tr<![CDATA[u]]>&#101;</V><Other>1</Other></R>"), "true"},
        {envelopeOf("<R/>"), ""},
        {envelopeOf("<Fault><faultcode>1</faultcode></Fault>"), std::nullopt},
        {envelopeOf("<R><V>true</V></R>").chopped(1), std::nullopt},
        {"<!DOCTYPE d [<!ENTITY a 'true'>]>" + envelopeOf("<R><V>&a;</V></R>"), std::nullopt},
        {envelopeOf(QByteArray("<a>").repeated(50'000) + QByteArray("</a>").repeated(50'000)), std::nullopt},
        {"<Envelope><Body><R><V>true</V></R></Body></Envelope>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [answer, result] : cases)
        EXPECT_EQ(soap::readResult(answer), result) << answer.left(160).constData();
}

} // namespace
} // namespace nexavo
