/*
 * Checks the panel that creates an account: what each answer tells the user, when the create
 * button is usable and which country's service is called. Tests script an answer before the tap,
 * because the tap sends the request, and then acknowledge the message that follows. The calls are
 * read back from the service to show what was really sent.
 */
#include "flows/Flow.h"

namespace nexavo {
namespace {

constexpr auto ServicePath = "/WebServiceClient/WebServiceClient.asmx";

struct NewAccountTest : Flow
{
    // This point counts as Colombia, so the panel has a country from the start; without one the
    // first tap on create asks for it, as the last test shows.
    NewAccountTest() { phone.placeAt({4.65, -74.06}); }

    void fillIn()
    {
        launch();
        tap("btnNewAccount");
        enter("txtUser", "eva@correo.example");
    }
};

TEST_F(NewAccountTest, EachAnswerHasItsMessageAndOnlySuccessClosesThePanel)
{
    const std::pair<Answer, const char*> answers[] = {
        {Answer::result("2"), "Login.CreateAccount.MailExist"},
        {Answer::result("0"), "Login.CreateAccount.Error"},
        {Answer::result("false"), "Login.CreateAccount.Error"},
        {Answer::result(""), "Login.CreateAccount.Error"},
        {Answer::result("3"), "Login.CreateAccount.Error"},
        {Answer::result("quizá"), "Login.CreateAccount.Error"},
        {Answer::status(500), "Login.CreateAccount.FailConect"},
        {Answer::body("<Envelope>1"), "Login.CreateAccount.FailConect"}};
    fillIn();
    // A refusal leaves the address in the field, so the loop need not type it again. Of the
    // readable refusals only 2 has a message of its own; a failed or malformed reply gives the
    // connection message.
    for (const auto& [answer, key] : answers) {
        service.script("SearchClient", answer);
        tap("btnCreateAccount");
        acknowledge(key);
    }
    for (const char* success : {"1", "true"}) {
        enter("txtUser", "eva@correo.example");
        service.script("SearchClient", Answer::result(success));
        tap("btnCreateAccount");
        acknowledge("Login.CreateAccount.Ok");
        EXPECT_FALSE(isShown("NewAccountPanel"));
        tap("btnNewAccount");
        EXPECT_EQ(textOf("txtUser"), "");
    }
    // Eight refusals and two successes make ten calls, each with the address alone.
    EXPECT_EQ(callsOf("SearchClient"), Value::Array(10, Value::array({"eva@correo.example"})));
}

TEST_F(NewAccountTest, ASilentServiceFreesThePanelAfterAMinute)
{
    fillIn();
    service.script(ServicePath, Answer::hold());
    tap("btnCreateAccount");
    // The request is never answered, so the app itself has to end the wait, at 59 + 1 = 60 s.
    advance(59s);
    EXPECT_EQ(dialogMessage(), label("Login.CreateAccount.Porcessing"));
    EXPECT_FALSE(isEnabled("btnCreateAccount") || isEnabled("BtnCancelAccount"));
    advance(1s);
    acknowledge("Login.CreateAccount.FailConect");
    tap("BtnCancelAccount");
    EXPECT_FALSE(isShown("NewAccountPanel"));
}

TEST_F(NewAccountTest, CreateNeedsAnAddressWhichSurvivesATurn)
{
    fillIn();
    for (const char* invalid : {"", "eva", "eva@correo", "@correo.example", "e va@correo.example"}) {
        enter("txtUser", invalid);
        EXPECT_FALSE(isEnabled("btnCreateAccount")) << invalid;
    }
    enter("txtUser", "eva+auto@correo.com.co");
    turn();
    tap("btnCreateAccount");
    EXPECT_EQ(callsOf("SearchClient"), Value::Array{Value::array({"eva+auto@correo.com.co"})});
}

TEST_F(NewAccountTest, ThePositionChoosesTheCountryAndItsService)
{
    const std::tuple<GeoPoint, QString, QString> capitals[] = {{{-0.18, -78.48}, "Ecuador", "EC"},
                                                               {{4.65, -74.06}, "Colombia", "CO"},
                                                               {{10.49, -66.85}, "Venezuela", "VE"}};
    service.settingsFile = "Version = 4.0\r\n";
    // The query is the country's name, so the line for DNSNewAccountEC ends in ?Ecuador. All three
    // lines lead to the same server, and only the end of the request target tells which one was
    // used.
    for (const auto& [position, country, code] : capitals)
        service.settingsFile += QString("DNSNewAccount%1 = %2%3?%4\r\n")
                                    .arg(code, service.server().url(), ServicePath, country)
                                    .toUtf8();
    launch();
    for (const auto& [position, country, code] : capitals) {
        phone.placeAt(position);
        tap("btnNewAccount");
        EXPECT_EQ(textOf("cmbCountry"), country);
        enter("txtUser", "eva@correo.example");
        tap("btnCreateAccount");
        acknowledge("Login.CreateAccount.Ok");
        EXPECT_TRUE(service.received(ServicePath).last().request.target.endsWith(country.toUtf8()));
    }
}

TEST_F(NewAccountTest, AbroadCreateAsksForTheCountryFirst)
{
    phone.placeAt({40.4, -3.7});
    fillIn();
    // This first tap only opens the choice of country and sends nothing; the second one sends the
    // request.
    tap("btnCreateAccount");
    tapText("Venezuela");
    EXPECT_EQ(countOf(ServicePath), 0);
    tap("btnCreateAccount");
    acknowledge("Login.CreateAccount.Ok");
}

} // namespace
} // namespace nexavo
