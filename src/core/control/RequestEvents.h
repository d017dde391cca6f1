#pragma once

#include "core/vo/RequestOptions.h"
#include "runtime/events/FrontController.h"
#include "runtime/geo/GeoPoint.h"

namespace nexavo {

using MessageIds = QList<double>;

// Session, account and user
using InitializeEvent = RequestEvent<"InitializeEvent">;
using LogoutEvent = RequestEvent<"LogOut">;
using GetCurrentUserShortEvent = RequestEvent<"GetCurrentUserShortEvent">;
using GetSecureUserIdEvent = RequestEvent<"GetSecureUserIdEvent">;
using GetServerVersionEvent = RequestEvent<"GetServerVersionEvent">;
using GetUserCompanyEvent = RequestEvent<"GetUserCompanyEvent">;
using GetUserDeviceShortEvent = RequestEvent<"GetUserDeviceShortEvent">;
using SetLocaleEvent = RequestEvent<"SetLocaleEvent">;
using SaveUserSettingsEvent = RequestEvent<"SaveUserSettingsEvent", Ref<UserSettingsAdvertisingVO>>;
/// True asks for the whole list; false lets the service answer that nothing has changed.
using GetUserPendingAlertsEvent = RequestEvent<"GetUserPendingAlertsEvent", bool>;
using UpdateIncomingReadAcknowledgmentEvent =
    RequestEvent<"UpdateIncomingReadAcknowledgmentEvent", MessageIds>;

// Remote actions
using SendDoorsLockEvent = RequestEvent<"SendDoorsLockEvent", VehicleIds>;
using SendDoorsUnlockEvent = RequestEvent<"SendDoorsUnlockEvent", VehicleIds>;
using SendHornAndBlinkersEvent = RequestEvent<"SendHornAndBlinkersEvent", VehicleIds>;
using SendHornEvent = RequestEvent<"SendHornEvent", VehicleIds>;
using RemoteDisarmEvent = RequestEvent<"RemoteDisarmEvent", VehicleIds>;
using FindMeEvent = RequestEvent<"FindMeEvent", VehicleIds>;
using FollowMeEvent = RequestEvent<"FollowMeEvent", VehicleIds>;
using ParkingOnceEvent = RequestEvent<"ParkingOnceEvent", TheftOptionsVO>;
using SpeedingOnceEvent = RequestEvent<"SpeedingOnceEvent", Ref<SpeedingOptionsVO>>;
using SetSpeedingAlertEvent = RequestEvent<"SetSpeedingAlertEvent", Ref<SpeedingOptionsVO>>;
using SendPNDNavigationEvent = RequestEvent<"SendPNDNavigationEvent", SendPNDNavigationOptionsVO>;

// Messages; a number is the id of a vehicle
using GetOutgoingMessagesShortEvent = RequestEvent<"GetOutgoingMessagesEvent", MessageIds>;
using GetOutgoingMessagesShortSingleEvent = RequestEvent<"GetOutgoingMessagesShortSingleEvent", MessageIds>;
using GetTrackDeviceActionExProgressEvent = RequestEvent<"GetTrackDeviceActionExProgressEvent", double>;
using GetLastPosIncomingMessageByDeviceIdEvent =
    RequestEvent<"GetLastPosIncomingMessageByDeviceIdEvent", double>;
using GetLastPosIncomingMessageByDeviceIdGeolocationEvent =
    RequestEvent<"GetLastPosIncomingMessageByDeviceIdGeolocationEvent", double>;
using GetLastPosIncomingMessageByDeviceIdLocalizationEvent =
    RequestEvent<"GetLastPosIncomingMessageByDeviceIdLocalizationEvent", double>;
using GetLastPosIncomingMessageByDeviceIdforActionsMapsEvent =
    RequestEvent<"GetLastPosIncomingMessageByDeviceIdforActionsMapsEvent", double>;

// Maps
using GetTrafficAppMobileEvent = RequestEvent<"GetTrafficAppMobileEvent", TrafficAppMobileOptionsVO>;
using GetGeocodingEvent = RequestEvent<"GetGeocodingEvent", GeoPoint>;
using GetGeocodingNearLatitudeAndLongitudeEvent =
    RequestEvent<"GetGecodingNearLatitudeAndLongitudeEvent", GeoCodingNearLLVO>;

} // namespace nexavo
