/*
 * Gives names to the numeric action ids exchanged with the service, plus one id of the client's
 * own for traffic.
 */
#pragma once

#include <QtGlobal>

namespace nexavo {

/// The service's action types.
struct EAction
{
    // The enum is unscoped and based on int, so an id goes into a record or a loop over ints
    // without a cast. The numbers are the service's and have gaps at 11, 17, 32 and 48, so each
    // value is written out; renumbering would turn one command into another.
    enum : int {
        FindMe = 1,
        FollowMe = 2,
        FollowMeAdvanced = 3,
        StealthMode = 4,
        Theft_Parking_Alert = 5,
        SpeedAlert = 6,
        Geofence = 7,
        Checkpoint = 8,
        Destination_POI_ = 9,
        JobAssignment = 10,
        InitDevicesettings = 12,
        FollowMe_WhileMoving_ = 13,
        EnergyMode_Params = 14,
        InternalbatteryAlert = 15,
        DevicePowerOn_OffAlert = 16,
        ExternalBatteryOff_On = 18,
        IgnitionOn_Off = 19,
        IntrusionAlert = 20,
        Quicknumber1 = 21,
        Quicknumber2 = 22,
        DismissAllAlerts = 23,
        SendTextSMS = 24,
        SendTextE_Mail = 25,
        Logging = 26,
        EmergencyButton = 27,
        InputSensors = 28,
        OutputSensors = 29,
        OpenDoorsbySMS = 30,
        SendPositionbySMS = 31,
        StopMovingAlert = 33,
        HornAndBlinkers = 34,
        DoorsLock = 35,
        DoorsUnlock = 36,
        RemoteDisarm = 37,
        ParkingOnce = 38,
        SpeedAlertOnce = 39,
        TextToPND = 40,
        CommandBySMS = 41,
        Horn = 42,
        Immobilize = 43,
        Mobilize = 44,
        PNDNavigationCommand = 45,
        PingWalkingToDevice = 46,
        ImmobilizationPassive = 47,
        // The highest id here. TrafficActionId takes the next number, 50, which must therefore
        // stay free in this list.
        GeofenceLimited = 49,
    };
};

/// A vehicle offers traffic by this id, for which the service has no action type.
inline constexpr int TrafficActionId = 50;

} // namespace nexavo
