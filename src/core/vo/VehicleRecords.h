#pragma once

#include "runtime/amf/Record.h"

namespace nexavo {

/// A vehicle.
class DeviceVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(double, CurrentEnergyModeId)
    NX_FIELD(QString, DistanceUnit)
    NX_FIELD(QString, DriverName)
    NX_FIELD(double, Id)
    NX_FIELD(QString, Name)
    NX_FIELD(QString, Phone)
    NX_FIELD(bool, SpeedAlertActive)
    /// In km/h.
    NX_FIELD(double, SpeedLimit)
    NX_FIELD(QString, State)
    NX_FIELD(QString, Status)
    NX_FIELD(bool, TheftAlertActive)
    /// Untyped rows, each with the `ActionId` of an action that the vehicle allows.
    NX_FIELD(Value, Actions)

    [[nodiscard]] bool offers(int actionId) const
    {
        return std::ranges::any_of(Actions().items(),
                                   [&](const Value& row) { return row["ActionId"] == actionId; });
    }
};

/// Heads the vehicle list while the alerts of all vehicles can be chosen. Its made-up id may be that of a
/// real vehicle, for which it never stands.
class AllVehiclesEntry : public DeviceVO
{
    Q_OBJECT
};

inline bool isAllVehicles(const Ref<DeviceVO>& entry)
{
    return qobject_cast<const AllVehiclesEntry*>(entry.get()) != nullptr;
}

/// An energy mode of a vehicle's tracking unit.
class EnergyModeVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(QString, Name)
    NX_FIELD(QString, Description)
    NX_FIELD(double, Id)
    NX_FIELD(QString, NameResKey)
    NX_FIELD(QString, DescriptionResKey)
    NX_FIELD(double, TrackingInterval)
    NX_FIELD(double, TrackingDistance)
    NX_FIELD(double, TrackingTimeout)
    NX_FIELD(double, TimeIntervalWhileStanding)
    NX_FIELD(double, TimeIntervalWhileMoving)
    NX_FIELD(Value, Devices1)
    NX_FIELD(Value, DeviceActions)
    NX_FIELD(Value, ServiceTypeEnergyModes)
    NX_FIELD(Value, State)
    NX_FIELD(Value, ServiceTypeActionEx)
};

/// An action type with the lowest energy mode in which it works.
class ActionVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(double, Id)
    NX_FIELD(double, MinimumEnergyModeId)
    NX_NESTED_FIELD(Ref<EnergyModeVO>, EnergyMode)
    NX_FIELD(QString, State)
};

/// A pending alert.
class DeviceAlertMobileVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(QString, Address)
    NX_FIELD(QString, CreatedStr)
    NX_FIELD(double, DeviceId)
    NX_FIELD(double, EventId)
    NX_FIELD(QString, EventValue)
    NX_FIELD(double, IncomingMessageId)
    NX_FIELD(QString, Label)
    NX_FIELD(double, Latitude)
    NX_FIELD(QString, Level)
    NX_FIELD(double, Longitude)
    /// The user's tick in the alerts list.
    NX_FIELD(bool, ReadAcknowledgment)
    NX_FIELD(double, Speed)
    NX_FIELD(QString, State)
    NX_FIELD(QString, DeviceName)
    /// In the first row of a poll's answer, true means that nothing has changed.
    NX_FIELD(bool, UserObjectStatus)
};

using DeviceList = RecordList<DeviceVO>;
using AlertList = RecordList<DeviceAlertMobileVO>;

} // namespace nexavo
