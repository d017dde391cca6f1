/*
 * Puts raw bytes through the readers of gateway, SOAP, WSDL, settings, store and web search data,
 * and aborts the process when a result breaks a rule that must hold for whatever was accepted. A
 * map gives the targets by name, and refused input just makes them return false. The settings
 * target works on static members and the store target on a file in the data folder, so one input
 * can leave state behind for the next.
 */
#include "Targets.h"

#include "core/geo/WebSearch.h"
#include "core/settings/VTSettings.h"
#include "core/vo/AccountRecords.h"
#include "core/vo/MapRecords.h"
#include "core/vo/MessageRecords.h"
#include "core/vo/ResultRecords.h"
#include "core/vo/VehicleRecords.h"
#include "runtime/amf/Packet.h"
#include "runtime/amf/Reader.h"
#include "runtime/amf/Writer.h"
#include "runtime/soap/Envelope.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/KeyValueStore.h"

namespace nexavo {
namespace {

void require(bool kept, const char* promise)
{
    if (!kept)
        qFatal("Broken: %s", promise);
}

/// A gateway may answer any call with anything, so the value is tried as each of the records.
template <class... Records>
void readAs(const Value& value)
{
    // A lone value becomes a list of one row, so both shapes take the same path. The encoded bytes
    // are dropped: surviving the conversion to each record type is the test.
    const Value rows = value.isArray() ? value : Value::array({value});
    (amf::encode(toValue(listFrom<Records>(rows)->items())), ...);
}

bool gatewayAnswer(const QByteArray& input)
{
    const auto packet = amf::Packet::read(input);
    if (!packet || packet->bodies.isEmpty())
        return false;
    const Value& message = packet->bodies.first().value;
    const QByteArray written = amf::encode(message);
    const auto again = amf::decode(written);
    // The input may spell a value differently from the writer, so the comparison is between the
    // first encoding and the encoding of what that decodes to.
    require(again && amf::encode(*again) == written, "what was read can be written and read again");
    readAs<AccountVO, AddressGeocodingVO, CompanyVO, DeviceAlertMobileVO, DeviceVO,
           GetTrackDeviceActionExProgressVO, IncomingMessageStatusVO, OutgoingMsgStatusVO, TrafficMessageVO,
           UserVO>(message["body"]);
    return true;
}

bool wsdl(const QByteArray& input)
{
    const auto operation = soap::readOperation(input, QUrl("https://host/service?wsdl"), "SearchClient");
    if (!operation)
        return false;
    require(operation->address.scheme() == u"https", "a call stays on TLS");
    require(!operation->action.contains(u'\r') && !operation->action.contains(u'\n'),
            "the action is one line");
    // A request has the shape of an answer, with its first argument in the place of the result.
    const QString argument = "ñ<&>";
    // The argument needs XML escaping and holds a non-ASCII letter. A request that cannot be read
    // back passes through `value_or`; one that gives a different text fails.
    if (const auto request = soap::writeRequest(*operation, {argument}))
        require(soap::readResult(*request).value_or(argument) == argument, "a WSDL cannot alter an argument");
    return true;
}

bool soapAnswer(const QByteArray& input)
{
    return soap::readResult(input).has_value();
}

bool settingsText(const QByteArray& input)
{
    const auto sample = [] {
        return std::tuple(VTSettings::currentVersion(), VTSettings::URLWebOrb(),
                          VTSettings::SessionEndmsec.toInt());
    };
    // Cleared so that a version found below comes from this input and not from an earlier one.
    VTSettings::serverVersion.clear();
    VTSettings::CheckServerVersionFromString(input);
    const bool accepted = !VTSettings::serverVersion.isEmpty();
    const auto applied = sample();
    // Called for its effect on the settings; what it returns is dropped.
    VTSettings::getServerConfigFilePath();
    require(sample() == applied, "the cached file gives the same settings");
    // Or the next input of the same version would be passed over.
    VTSettings::CheckServerVersionFromString("Version = none");
    return accepted;
}

bool storeFile(const QByteArray& input)
{
    const QString path = files::dataPath("fuzzed.store");
    files::replace(path, input);
    KeyValueStore store(path);
    const bool hasVehicle = store.record<DeviceVO>("Device") != nullptr;
    store.set("UserName", "ana");
    // `flush` comes first because the second store reads the file afresh and must find the name
    // there.
    require(store.flush() && KeyValueStore(path).value("UserName") == "ana",
            "a damaged store takes new values");
    return hasVehicle;
}

template <auto parse>
bool webAnswer(const QByteArray& input)
{
    const std::optional<WebSearch::Answer> answer = parse(input);
    if (!answer)
        return false;
    for (const Ref<PlacesGoogleVO>& row : answer->rows)
        require(GeoPoint{row->Latitude, row->Longitude}.isValid(), "every place is on the globe");
    return true;
}

} // namespace

const std::map<std::string, FuzzTarget>& fuzzTargets()
{
    static const std::map<std::string, FuzzTarget> targets{
        {"gateway", gatewayAnswer},
        {"geocoding", webAnswer<WebSearch::parseXMLG>},
        {"places", webAnswer<WebSearch::parseJSONPlaces>},
        {"settings", settingsText},
        {"soap", soapAnswer},
        {"store", storeFile},
        {"wsdl", wsdl},
    };
    return targets;
}

} // namespace nexavo
