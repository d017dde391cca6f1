/*
 * Drives the call-back request and the dialling of the assistance number through the app's own
 * buttons, against a scripted service and a simulated phone. Each test prepares the phone, the
 * Datos store or the service's answers, taps, and reads the outcome from dialogs, toasts and
 * logged calls. The stored values are looked up at the tap, so a test can change them between taps
 * without signing in again. The helper that checks an ending also closes its dialog, which frees
 * the screen for the next tap.
 */
#include "core/settings/Stores.h"
#include "flows/Flow.h"

namespace nexavo {
namespace {

using testing::ElementsAre;

constexpr auto ServicePath = "/CBackLocator/Callback.asmx";
constexpr auto Accepted = "login.Alert.SendCallBack.StatusOK";
constexpr auto Failed = "login.Alert.SendCallBack.StatusError";

struct AssistanceTest : Flow
{
    /// The request has ended with that dialog, and no other lies beneath it.
    void expectEnding(const QString& key)
    {
        // The title has to be read first, since acknowledging closes the dialog that carries it.
        EXPECT_EQ(textOf("AlertDialogBase/Title"), label("login.Alert.Header.CallBack"));
        acknowledge(key);
        EXPECT_EQ(dialogMessage(), QString());
    }

    static void storePosition(double latitude, double longitude)
    {
        Datos::store().set(Datos::lastPosIncomingGeoNoActive,
                           Value::object({{"Latitude", latitude}, {"Longitude", longitude}}));
    }

    // The arguments are compared as text, so the format of the coordinates counts: a fix from the
    // sensor arrives with twelve decimals (4.600000000000), a stored position in short form (4.6)
    // and a missing one as 0.
    static Value request(const char* latitude, const char* longitude)
    {
        return Value::array({"3005550101", "ana", latitude, longitude});
    }

    QString numberDialledFrom(const Value& country)
    {
        Datos::store().set(Datos::PhonePrefixCountry, country);
        tap("btncallNexavo");
        // Taking the list out empties it, so that the next call returns just what its own tap
        // opened. Two addresses from one tap would be joined by a space and fail the comparison.
        return std::exchange(phone.openedUrls, {}).join(u' ');
    }
};

TEST_F(AssistanceTest, ACallBackCarriesThePhonesFixAndNeedsNoVehicle)
{
    phone.placeAt({4.6, -74.08175});
    signInAs("ana", 0);
    // Holding the answer back keeps the request under way, so that the dialog shown meanwhile can
    // be read.
    service.script("setCallback", Answer::hold());
    tap("btncallBack");
    EXPECT_EQ(dialogMessage(), label("login.Alert.SendCallBack"));

    service.release();
    settle();
    expectEnding(Accepted);
    // Two minutes outlast the one-minute limit of a request, so a timer that survived the answer
    // would show its dialog here.
    advance(2min);
    EXPECT_EQ(dialogMessage(), QString());
    EXPECT_THAT(callsOf("setCallback"), ElementsAre(request("4.600000000000", "-74.081750000000")));
}

TEST_F(AssistanceTest, WithoutASensorItCarriesTheStoredPositionOrZeros)
{
    signInAs();
    storePosition(4.6, -74.08175);
    // The script covers one call. The second tap below gets the default answer, which needs no
    // wait.
    service.script("setCallback", Answer::late(1s));
    tap("btncallBack");
    EXPECT_EQ(dialogMessage(), label("login.Alert.SendCallBackNOGPS"));
    advance(1s);
    expectEnding(Accepted);

    // With no position stored, the request still goes out, with 0 for both coordinates.
    Datos::store().set(Datos::lastPosIncomingGeoNoActive, nullptr);
    tap("btncallBack");
    expectEnding(Accepted);
    EXPECT_THAT(callsOf("setCallback"), ElementsAre(request("4.6", "-74.08175"), request("0", "0")));
}

TEST_F(AssistanceTest, WithNeitherASensorNorAVehicleNothingIsSent)
{
    signInAs("ana", 0);
    tap("btncallBack");
    EXPECT_EQ(toast(), label("Main.deviceNotSelectedMessage"));
    EXPECT_EQ(dialogMessage(), QString());
    // Counting the path instead of the operation also catches a request made ahead of the call
    // itself.
    EXPECT_EQ(countOf(ServicePath), 0);
}

TEST_F(AssistanceTest, EachCountryHasItsOwnService)
{
    // The four addresses lead to the same server and path, so the country is appended as the query
    // to tell them apart. Colombia's line, for example, is DNSSoSCO with an address that ends in
    // ?Colombia.
    const std::pair<QString, QString> countries[] = {
        {"Ecuador", "EC"}, {"Colombia", "CO"}, {"Venezuela", "VE"}, {"Mexico", "MX"}};
    service.settingsFile = "Version = 4.0\r\n";
    for (const auto& [country, code] : countries)
        service.settingsFile += QString("DNSSoS%1 = %2%3?%4\r\n")
                                    .arg(code, service.server().url(), ServicePath, country)
                                    .toUtf8();
    signInAs();

    for (const auto& [country, code] : countries) {
        Datos::store().set(Datos::PhonePrefixCountry, country);
        tap("btncallBack");
        expectEnding(Accepted);
        EXPECT_TRUE(service.received(ServicePath).last().request.target.endsWith(country.toUtf8()));
    }
}

TEST_F(AssistanceTest, ARequestThatCannotBeSentSaysSo)
{
    signInAs();
    // Each row spoils one stored value while the others stay usable: a country without a service
    // or none at all, a phone number that is absent, blank or not numeric, and an absent login
    // name.
    const std::pair<QString, Value> gaps[] = {
        {Datos::PhonePrefixCountry, "Perú"}, {Datos::PhonePrefixCountry, nullptr},
        {Datos::PhoneNumberUser, nullptr},   {Datos::PhoneNumberUser, "   "},
        {Datos::PhoneNumberUser, "+57 abc"}, {Datos::LoginName, nullptr}};
    for (const auto& [key, unusable] : gaps) {
        const Value stored = Datos::store().value(key);
        Datos::store().set(key, unusable);
        tap("btncallBack");
        expectEnding(Failed);
        // Without putting the value back, the next row would fail because of this one and prove
        // nothing of its own.
        Datos::store().set(key, stored);
    }
    EXPECT_EQ(countOf(ServicePath), 0);
}

TEST_F(AssistanceTest, ARefusalOrAFaultIsNeverTakenForSuccess)
{
    signInAs();
    // An answer under the operation's name replaces the reply to the call; one under ServicePath
    // replaces the reply to a request for the path. The unclosed Envelope contains the word true,
    // yet must fail because the document is incomplete.
    const std::pair<const char*, Answer> failures[] = {
        {"setCallback", Answer::result("false")},
        {"setCallback", Answer::result("0")},
        {"setCallback", Answer::result("")},
        {"setCallback", Answer::status(500)},
        {"setCallback", Answer::drop()},
        {"setCallback", Answer::body("<Envelope>true")},
        {ServicePath, Answer::status(404)},
        {ServicePath, Answer::body("<definitions/>")},
        {ServicePath, Answer::body(R"(<!DOCTYPE a [<!ENTITY b "c">]><a>&b;</a>)")}};
    for (const auto& [name, answer] : failures) {
        service.script(name, answer);
        tap("btncallBack");
        expectEnding(Failed);
    }
}

TEST_F(AssistanceTest, AServiceThatStaysSilentFailsAfterAMinute)
{
    signInAs();
    service.script("setCallback", Answer::hold());
    tap("btncallBack");
    // The two steps pin the limit: at 59 seconds the request still runs, at 60 it has failed.
    advance(59s);
    EXPECT_EQ(dialogMessage(), label("login.Alert.SendCallBackNOGPS"));
    advance(1s);
    expectEnding(Failed);
}

TEST_F(AssistanceTest, WhenNoFixComesTheStoredPositionTakesOver)
{
    // A sensor without a place never yields a fix, so the app waits. Nothing is sent at 14
    // seconds, and at 15 the stored position goes out.
    phone.hasSensor = true;
    signInAs();
    storePosition(10.5, -66.9);
    tap("btncallBack");
    advance(14s);
    EXPECT_EQ(countOf(ServicePath), 0);
    advance(1s);
    expectEnding(Accepted);

    // The stored position counts only while a vehicle is selected. Without one the same wait ends
    // in a failure, and the log still holds just the first call.
    model.selectedDeviceVO = nullptr;
    tap("btncallBack");
    advance(15s);
    expectEnding(Failed);
    EXPECT_THAT(callsOf("setCallback"), ElementsAre(request("10.5", "-66.9")));
}

TEST_F(AssistanceTest, TheAssistanceNumberIsThatOfTheStoredCountry)
{
    signInAs();
    // The hash of #000 has to be written as %23, because a bare one would start the fragment of
    // the address.
    EXPECT_EQ(numberDialledFrom("Colombia"), "tel:%23000");
    EXPECT_EQ(numberDialledFrom("Venezuela"), "tel:08000000058");
    EXPECT_EQ(numberDialledFrom("Mexico"), "tel:NoData");
    // The match is exact, so the lower-case colombia and a missing country both fall back to the
    // number that Ecuador has.
    for (const Value& country : {Value("Ecuador"), Value("colombia"), Value()})
        EXPECT_EQ(numberDialledFrom(country), "tel:1800000593");
}

TEST_F(AssistanceTest, AnIPhoneInColombiaDialsANumberWithoutAHash)
{
    phone.facts.platform = Device::Platform::IOS;
    signInAs();
    EXPECT_EQ(numberDialledFrom("Colombia"), "tel:018000000057");
}

TEST_F(AssistanceTest, InTheDemoItsCountryDecides)
{
    enterDemo("Venezuela");
    // The helper stores Colombia before it taps, yet Venezuela's number is dialled: the country
    // picked on entering the demo outranks the stored one.
    EXPECT_EQ(numberDialledFrom("Colombia"), "tel:08000000058");
}

} // namespace
} // namespace nexavo
