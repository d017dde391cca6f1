#pragma once

#include "core/vo/VehicleRecords.h"

namespace nexavo {

/// The payload of most action requests; it holds one vehicle.
using VehicleIds = QList<double>;

/// A position on the wire: X is the longitude and Y the latitude.
struct PointVO
{
    double X = NotSet;
    double Y = NotSet;

    [[nodiscard]] Value toValue() const;
    [[nodiscard]] QString toString() const;
};

/// A destination, as a navigation unit takes it.
struct PNDParameters
{
    PointVO Point;
    QString RoutingTextInfo;
    QString TextOpCode;

    [[nodiscard]] Value toValue() const;
};

struct SendPNDNavigationOptionsVO
{
    VehicleIds deviceIds;
    PNDParameters pndNavigation;
    QString reference;
};

/// The corners of the visible map: north-west, north-east, south-west, south-east.
struct TrafficAppMobileOptionsVO
{
    PointVO point1;
    PointVO point2;
    PointVO point3;
    PointVO point4;

    [[nodiscard]] QString toString() const;
};

struct GeoCodingNearLLVO
{
    QString TextToSearch;
    double Latitude = NotSet;
    double Longitude = NotSet;
};

struct TheftOptionsVO
{
    Ref<DeviceVO> devices;
    bool theftAlertActive = false;
};

/// A speed alert to switch on or off.
class SpeedingOptionsVO : public QObject
{
    Q_OBJECT

public:
    NX_FIELD(Ref<DeviceVO>, devices)
    NX_FIELD(bool, speedAlertActive)
    /// In km/h.
    NX_FIELD(double, speedLimit)
};

/// The user's choice on the terms screen.
class UserSettingsAdvertisingVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(int, UserId)
    NX_FIELD(bool, EnableAdvertising)
};

} // namespace nexavo
