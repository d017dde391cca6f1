/*
 * Answers the gateway's operations from the fleet and the account held in memory. runOperation
 * finds the row for a service and an operation in one table, checks the arguments against the
 * row's type letters and calls the row's function with a Call that ties together fleet, session,
 * account and arguments. The functions index and convert the arguments without testing them again,
 * so the letters of a row and the function beside them have to change together. Whatever cannot be
 * served leaves as a thrown Refusal, which may come after part of a list has already taken effect.
 */
#include "standin/Operations.h"

#include "standin/Places.h"

namespace nexavo::standin {
namespace {

// Holds references only, so it is good just for the length of one run and must not be kept. A
// const Call still lets the functions change the fleet, the session and the account, because const
// does not reach through the references.
struct Call
{
    Fleet& fleet;
    Session& session;
    Account& account;
    const QString& operation;
    const Value::Array& arguments;

    // Looks only among the vehicles of the logged-in account and turns a miss into a Refusal, so
    // the callers can use the reference without a null check.
    [[nodiscard]] Vehicle& vehicle(const Value& id) const
    {
        if (Vehicle* found = account.vehicle(id.toNumber()))
            return *found;
        throw Refusal{QStringLiteral("%1 has no vehicle %2").arg(account.login).arg(id.toNumber())};
    }
};

bool isPoint(const Value& value)
{
    return value["X"].isNumber() && value["Y"].isNumber();
}

/// Types: (b)oolean, (i)nteger, (r)eal, (t)ext, (o)ptional text, (l)ist of numbers, (p)oint, (d)estination.
bool hasType(const Value& value, char type)
{
    switch (type) {
    case 'b':
        return value.isBool();
    // The comparison rejects a number with a fraction: 2.5 can equal no integer.
    case 'i':
        return value.isNumber() && value.toNumber() == value.toInt();
    // Tests the converted number and not the kind of the value, so it is looser than 'i': whatever
    // toNumber() turns into a number passes.
    case 'r':
        return !std::isnan(value.toNumber());
    case 't':
        return value.isText();
    case 'o':
        return value.isText() || value.isNull();
    case 'l':
        // An empty list passes, as all_of holds for no items; the list operations then do nothing
        // and answer with no rows.
        return value.isArray() && std::ranges::all_of(value.items(), &Value::isNumber);
    case 'p':
        return isPoint(value);
    // Stands for 'd', but a letter that is not listed above ends here too and is checked as a
    // destination.
    default:
        return isPoint(value["Point"]) && value["RoutingTextInfo"].isText() && value["TextOpCode"].isText();
    }
}

// The order turns round here: X is the longitude and Y the latitude, while GeoPoint takes the
// latitude first. X -74.07 with Y 4.6 becomes {4.6, -74.07}.
GeoPoint pointOf(const Value& point)
{
    return {point["Y"].toNumber(), point["X"].toNumber()};
}

// For operations whose arguments are checked by the table and then have no effect.
Value nothing(const Call&)
{
    return {};
}

Value currentUser(const Call& call)
{
    const Account& user = call.account;
    return Value::object({{"Id", user.id},
                          {"AccountId", user.id + 100},
                          {"Login", user.login},
                          {"Name", user.name},
                          {"DistanceUnit", user.distanceUnit},
                          {"IsActive", true}},
                         "Vantor.Data.UserShort");
}

Value company(const Call& call)
{
    return Value::object(
        {{"Id", 1}, {"Name", "Nexavo"}, {"IsFleetCompany", call.account.vehicles.size() > 1}},
        "Vantor.Data.Company");
}

Value vehicles(const Call& call)
{
    Value::Array rows;
    for (const Vehicle& vehicle : std::as_const(call.account.vehicles))
        rows.push_back(vehicle.toValue());
    return rows;
}

Value pendingAlerts(const Call& call)
{
    // exchange() notes the current version as sent and hands back the one sent before. With 0 in
    // the session and 2 in the account, this call sees a change and the next one compares 2 with
    // 2.
    const bool unchanged = std::exchange(call.session.alertsVersionSent, call.account.alertsVersion) ==
                           call.account.alertsVersion;
    // The short marker replaces the list only if nothing changed, the caller did not ask for the
    // full list with true, and there are alerts. An empty list goes out as it is, so the marker
    // never stands for "no alerts".
    if (unchanged && !call.arguments[0].toBool() && !call.account.alerts.empty())
        return Value::array({Value::object({{"UserObjectStatus", true}})});
    return call.account.alerts;
}

Value acknowledge(const Call& call)
{
    // A new version makes sessions that were sent the old one get the list again instead of the
    // marker. It goes up even if no id matches below.
    ++call.account.alertsVersion;
    std::erase_if(call.account.alerts, [&](const Value& alert) {
        return std::ranges::count(call.arguments[0].items(), alert["IncomingMessageId"]) > 0;
    });
    return true;
}

// Shared by all the command rows, which differ in call.operation alone; arguments after the id
// list are not read. An unknown vehicle throws in the middle of the list, when the ids before it
// have already been sent.
Value send(const Call& call)
{
    Value::Array rows;
    for (const Value& id : call.arguments[0].items())
        rows.push_back(
            Value::object({{"DeviceId", id},
                           {"ErrorMessage", nullptr},
                           {"OutgoingMessageId", call.fleet.send(call.vehicle(id), call.operation)}}));
    return rows;
}

Value arm(const Call& call)
{
    // The count tells the two forms apart: "lib" carries a speed between the ids and the switch,
    // "lb" does not. The switch is last in both, hence back() below.
    const bool isSpeed = call.arguments.size() == 3;
    for (const Value& id : call.arguments[0].items()) {
        Vehicle& vehicle = call.vehicle(id);
        if (isSpeed)
            vehicle.speedLimit = call.arguments[1].toNumber();
        // The limit above is stored even when the switch is off; the alert needs the switch on and
        // a vehicle whose messages succeed.
        if (call.arguments.back().toBool() && vehicle.outcome == u"SentOk")
            call.fleet.raiseAlertLater(call.account, vehicle.id,
                                       isSpeed ? Fleet::AlertKind::Speed : Fleet::AlertKind::Parking);
    }
    // Sending comes after the loop, so an unknown vehicle is refused before any message goes out,
    // though limits set earlier in the loop stay.
    return send(call);
}

Value statuses(const Call& call)
{
    Value::Array rows;
    for (const Value& id : call.arguments[0].items()) {
        const auto found = call.fleet.messages.find(id.toInt());
        if (found == call.fleet.messages.end())
            throw Refusal{QStringLiteral("there is no message %1").arg(id.toNumber())};
        const Message& message = found->second;
        // A message that is still new was last updated when it was created; any other counts as
        // updated DeliveryTime later. Looking up its vehicle below also refuses messages that
        // belong to another account.
        const Duration age = message.status() == u"New" ? 0s : Fleet::DeliveryTime;
        rows.push_back(
            Value::object({{"MessageId", id},
                           {"DeviceId", call.vehicle(message.vehicleId).id},
                           {"Status", message.status()},
                           {"CreateDateStr", dateText(message.created)},
                           {"LastStatusUpdateStr", dateText(message.created.addMSecs(age.count()))}},
                          "Vantor.Data.OutgoingMsgStatus"));
    }
    return rows;
}

Value findMeProgress(const Call& call)
{
    const Vehicle& vehicle = call.vehicle(call.arguments[0]);
    const auto& messages = call.fleet.messages;
    // Searches from the back, so of several FindMe messages to this vehicle the last in the map's
    // order counts. With none at all, IsDone below is false.
    const auto last = std::find_if(messages.rbegin(), messages.rend(), [&](const auto& entry) {
        return entry.second.vehicleId == vehicle.id && entry.second.operation == u"FindMe";
    });
    return Value::object({{"IsDone", last != messages.rend() && last->second.status() != u"New"},
                          {"IsOld", false},
                          {"LastReport", "Ultimo Reporte: " + vehicle.report()["CreateDateStr"].toText()}},
                         "Vantor.Data.TrackDeviceActionExProgress");
}

Value lastPosition(const Call& call)
{
    return call.vehicle(call.arguments[0]).report();
}

Value search(const Call& call)
{
    // One argument is the text alone, with a default centre; three are text, latitude and
    // longitude.
    const Value::Array& given = call.arguments;
    return placesNear(given[0].toText(),
                      given.size() == 3 ? GeoPoint{given[1].toNumber(), given[2].toNumber()} : GeoPoint());
}

Value street(const Call& call)
{
    return streetAt({call.arguments[1].toNumber(), call.arguments[2].toNumber()});
}

Value traffic(const Call& call)
{
    // Only the first and the last of the four points are used, as the north-west and the
    // south-east corner.
    return trafficWithin(pointOf(call.arguments[0]), pointOf(call.arguments[3]));
}

// One letter for each argument, in order: "lib" fits a list of ids, a whole number and a boolean,
// and "" fits a call without arguments.
const struct Operation
{
    QString service;
    QString name;
    std::string_view types;
    Value (*run)(const Call&);
} operations[] = {
    {"AccountService", "GetCurrentUser", "", currentUser},
    {"AccountService", "GetCurrentUserShort", "", currentUser},
    {"AccountService", "GetSecureUserId", "",
     [](const Call& call) { return Value("secure-" + call.account.login); }},
    {"AccountService", "SetLocale", "tr", nothing},
    {"ActionService", "FindMe", "l", send},
    {"ActionService", "FollowMe", "l", send},
    {"ActionService", "RemoteDisarm", "l", send},
    {"ActionService", "SendDoorsLock", "l", send},
    {"ActionService", "SendDoorsUnlock", "l", send},
    {"ActionService", "SendHorn", "l", send},
    {"ActionService", "SendHornAndBlinkers", "l", send},
    {"ActionService", "SendPNDNavigationCommand", "ldo", send},
    {"ActionService", "SetParkingOnce", "lb", arm},
    {"ActionService", "SetSpeedAlertOnce", "lib", arm},
    {"ActionService", "SetSpeedingAlert", "lib", arm},
    {"CompanyService", "GetUserCompany", "r", company},
    {"MapService", "GetGeocoding", "t", search},
    {"MapService", "GetGeocodingNearLatitudeAndLongitude", "trr", search},
    {"MapService", "GetReverseGeocoding", "trr", street},
    {"MessageService", "GetFindMeActionExProgress", "i", findMeProgress},
    {"MessageService", "GetLastPosIncomingMessageByDeviceId", "i", lastPosition},
    {"MessageService", "GetOutgoingMessagesShort", "l", statuses},
    {"PublicService", "GetVersion", "", [](const Call&) { return Value("3.9"); }},
    {"TrafficService", "GetTrafficEvents", "pppp", traffic},
    {"UserService", "AutVoid", "", nothing},
    {"UserService", "GetUserDeviceShort", "", vehicles},
    {"UserService", "GetUserPendingAlertsShort", "b", pendingAlerts},
    {"UserService", "SaveUserSettings", "ib", nothing},
    {"UserService", "UpdateIncomingReadAcknowledgment", "l", acknowledge},
};

} // namespace

Value runOperation(Fleet& fleet, Session& session, const QString& service, const QString& operation,
                   const Value::Array& arguments)
{
    for (const Operation& known : operations) {
        if (known.name != operation || "Vantor.Service." + known.service != service)
            continue;
        // equal() also compares the lengths, so two arguments for "lib" are refused. This check is
        // what allows the functions to index the arguments freely.
        if (!std::ranges::equal(arguments, known.types, hasType))
            throw Refusal{"wrong arguments for " + operation};
        // The session must have an account by now, as the pointer is followed without a test.
        return known.run({fleet, session, *session.account, operation, arguments});
    }
    throw Refusal{service + " has no operation " + operation};
}

} // namespace nexavo::standin
