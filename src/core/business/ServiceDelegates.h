/*
 * Gives each gateway service a class whose methods turn typed arguments into an operation name and
 * a list of values. The base class holds the responder and the remote object and passes both to
 * the channel with every call. The methods return nothing: a command makes a delegate for one
 * request, names itself as responder and gets the answer there.
 */
#pragma once

#include "core/vo/RequestOptions.h"
#include "runtime/remoting/Channel.h"

namespace nexavo {

/// A delegate places one call and routes its outcome to the responder. The delegates are the only place that
/// knows the gateway's operations and the order of their arguments.
class BaseServiceDelegate
{
public:
    /// Ends the login that all the services share.
    void LogOut() const;

protected:
    BaseServiceDelegate(Ref<Responder> responder, const char* serviceName);

    void call(const QString& operation, std::initializer_list<Value> arguments = {}) const;
    // Packs the numbers into one array value, so vehicles 7 and 9 travel as the single argument
    // [7, 9] and not as two arguments.
    static Value ids(const QList<double>& numbers) { return Value::Array(numbers.begin(), numbers.end()); }

private:
    /// Takes the endpoint from the settings, so a new one is in effect with the next request.
    void updateRemoteObject(const char* serviceName);

    // Handed to the channel with each call, so the delegate itself can be a temporary, as it is in
    // the commands.
    Ref<Responder> _responder;
    Ref<RemoteObject> _service;
};

class AccountServiceDelegate : public BaseServiceDelegate
{
public:
    explicit AccountServiceDelegate(Ref<Responder> responder)
        : BaseServiceDelegate(std::move(responder), "AccountService")
    {
    }

    void GetCurrentUser() const { call("GetCurrentUser"); }
    void GetCurrentUserShort() const { call("GetCurrentUserShort"); }
    void GetSecureUserId() const { call("GetSecureUserId"); }
    // The offset is in minutes: two hours east of UTC is 120, and places to the west give negative
    // numbers.
    void SetLocale(const QString& language, double minutesEastOfUtc) const
    {
        call("SetLocale", {language, minutesEastOfUtc});
    }
};

// The vehicles are the first argument of every operation here, as one array, even when a command
// addresses a single vehicle.
class ActionServiceDelegate : public BaseServiceDelegate
{
public:
    explicit ActionServiceDelegate(Ref<Responder> responder)
        : BaseServiceDelegate(std::move(responder), "ActionService")
    {
    }

    void FindMe(const VehicleIds& vehicles) const { call("FindMe", {ids(vehicles)}); }
    void FollowMe(const VehicleIds& vehicles) const { call("FollowMe", {ids(vehicles)}); }
    // PlainActionCommand takes this method, the two door methods and the two horn methods as
    // template arguments, so their signatures must stay alike.
    void RemoteDisarm(const VehicleIds& vehicles) const { call("RemoteDisarm", {ids(vehicles)}); }
    void SendDoorsLock(const VehicleIds& vehicles) const { call("SendDoorsLock", {ids(vehicles)}); }
    void SendDoorsUnlock(const VehicleIds& vehicles) const { call("SendDoorsUnlock", {ids(vehicles)}); }
    void SendHorn(const VehicleIds& vehicles) const { call("SendHorn", {ids(vehicles)}); }
    void SendHornAndBlinkers(const VehicleIds& vehicles) const
    {
        call("SendHornAndBlinkers", {ids(vehicles)});
    }

    // The destination is turned into a value and goes between the vehicles and the reference.
    void SendPNDNavigationCommand(const VehicleIds& vehicles, const PNDParameters& destination,
                                  const QString& reference) const
    {
        call("SendPNDNavigationCommand", {ids(vehicles), destination.toValue(), reference});
    }

    void SetParkingOnce(const VehicleIds& vehicles, bool active) const
    {
        call("SetParkingOnce", {ids(vehicles), active});
    }

    // The limit is a double in the client but goes out as a 32-bit whole number, so 80.0 is sent
    // as 80.
    void SetSpeedAlertOnce(const VehicleIds& vehicles, double limit, bool active) const
    {
        call("SetSpeedAlertOnce", {ids(vehicles), toInt32(limit), active});
    }

    // Must keep the signature of SetSpeedAlertOnce, since SpeedCommand is instantiated with either
    // method.
    void SetSpeedingAlert(const VehicleIds& vehicles, double limit, bool active) const
    {
        call("SetSpeedingAlert", {ids(vehicles), toInt32(limit), active});
    }
};

// Unlike the other delegates, it reads its argument from the model at the time of the call, so the
// user has to be stored there first.
class CompanyServiceDelegate : public BaseServiceDelegate
{
public:
    explicit CompanyServiceDelegate(Ref<Responder> responder)
        : BaseServiceDelegate(std::move(responder), "CompanyService")
    {
    }

    /// Of the signed-in user; without one, nothing is sent.
    void GetUserCompany() const;
};

// Latitude comes before longitude throughout. Both are doubles, so the compiler does not notice if
// a caller swaps them.
class MapServiceDelegate : public BaseServiceDelegate
{
public:
    explicit MapServiceDelegate(Ref<Responder> responder)
        : BaseServiceDelegate(std::move(responder), "MapService")
    {
    }

    void GetGeocoding(const QString& text) const { call("GetGeocoding", {text}); }

    void GetGeocodingNearLatitudeAndLongitude(const QString& text, double latitude, double longitude) const
    {
        call("GetGeocodingNearLatitudeAndLongitude", {text, latitude, longitude});
    }

    void GetReverseGeocoding(double latitude, double longitude) const
    {
        // A lookup by point has no search text, so "N/A" fills the first argument.
        call("GetReverseGeocoding", {"N/A", latitude, longitude});
    }
};

class MessageServiceDelegate : public BaseServiceDelegate
{
public:
    explicit MessageServiceDelegate(Ref<Responder> responder)
        : BaseServiceDelegate(std::move(responder), "MessageService")
    {
    }

    void GetFindMeActionExProgress(double vehicleId) const
    {
        // A single id is converted to a 32-bit integer, while the lists that go through ids keep
        // their numbers as doubles.
        call("GetFindMeActionExProgress", {toInt32(vehicleId)});
    }
    void GetLastPosIncomingMessageByDeviceId(double vehicleId) const
    {
        call("GetLastPosIncomingMessageByDeviceId", {toInt32(vehicleId)});
    }
    // One request covers the whole list; an empty list is still sent, as an empty array.
    void GetOutgoingMessagesShort(const QList<double>& messages) const
    {
        call("GetOutgoingMessagesShort", {ids(messages)});
    }
};

class PublicServiceDelegate : public BaseServiceDelegate
{
public:
    explicit PublicServiceDelegate(Ref<Responder> responder)
        : BaseServiceDelegate(std::move(responder), "PublicService")
    {
    }

    // The gateway's operation is GetVersion, which differs from the name of this method.
    void GetServerVersion() const { call("GetVersion"); }
};

class TrafficServiceDelegate : public BaseServiceDelegate
{
public:
    explicit TrafficServiceDelegate(Ref<Responder> responder)
        : BaseServiceDelegate(std::move(responder), "TrafficService")
    {
    }

    // The corners go row by row, north before south and west before east, and not around the
    // rectangle. All four have the same type, so a wrong order would compile.
    void GetTrafficEvents(const PointVO& northWest, const PointVO& northEast, const PointVO& southWest,
                          const PointVO& southEast) const
    {
        call("GetTrafficEvents",
             {northWest.toValue(), northEast.toValue(), southWest.toValue(), southEast.toValue()});
    }
};

class UserServiceDelegate : public BaseServiceDelegate
{
public:
    explicit UserServiceDelegate(Ref<Responder> responder)
        : BaseServiceDelegate(std::move(responder), "UserService")
    {
    }

    void GetUserDeviceShort() const { call("GetUserDeviceShort"); }
    // SetLocaleCommand asks with true once the locale is set, and the application's AlertsTimer
    // asks with false on its ticks.
    void GetUserPendingAlertsShort(bool firstTime) const { call("GetUserPendingAlertsShort", {firstTime}); }
    void SaveUserSettings(int userId, bool enableAdvertising) const
    {
        call("SaveUserSettings", {userId, enableAdvertising});
    }
    // One request acknowledges all the alerts in the list.
    void UpdateIncomingReadAcknowledgment(const QList<double>& alerts) const
    {
        call("UpdateIncomingReadAcknowledgment", {ids(alerts)});
    }
};

} // namespace nexavo
