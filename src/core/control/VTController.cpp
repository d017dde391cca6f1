#include "core/control/VTController.h"

#include "core/commands/AccountCommands.h"
#include "core/commands/ActionCommands.h"
#include "core/commands/MapCommands.h"
#include "core/commands/MessageCommands.h"
#include "core/commands/SessionCommands.h"
#include "core/commands/UserCommands.h"

namespace nexavo {

AccountController::AccountController()
{
    addCommand<SetLocaleEvent, SetLocaleCommand>();
    addCommand<GetSecureUserIdEvent, GetSecureUserIdCommand>();
    addCommand<GetCurrentUserShortEvent, GetCurrentUserShortCommand>();
}

ActionsController::ActionsController()
{
    addCommand<SendHornAndBlinkersEvent, SendHornAndBlinkersCommand>();
    addCommand<SendDoorsLockEvent, SendDoorsLockCommand>();
    addCommand<SendDoorsUnlockEvent, SendDoorsUnlockCommand>();
    addCommand<RemoteDisarmEvent, RemoteDisarmCommand>();
    addCommand<ParkingOnceEvent, ParkingOnceCommand>();
    addCommand<SpeedingOnceEvent, SpeedingOnceCommand>();
    addCommand<SendPNDNavigationEvent, SendPNDNavigationCommand>();
    addCommand<FollowMeEvent, FollowMeCommand>();
    addCommand<FindMeEvent, FindMeCommand>();
}

MessageController::MessageController()
{
    addCommand<GetOutgoingMessagesShortEvent, GetOutgoingMessagesShortCommand>();
    addCommand<GetOutgoingMessagesShortSingleEvent, GetOutgoingMessagesShortSingleCommand>();
    addCommand<GetTrackDeviceActionExProgressEvent, GetTrackDeviceActionExProgressCommand>();
}

VTController::VTController()
{
    addCommand<InitializeEvent, InitializeCommand>();
    addCommand<LogoutEvent, LogoutCommand>();
    addCommand<GetUserDeviceShortEvent, GetUserDeviceShortCommand>();
    addCommand<UpdateIncomingReadAcknowledgmentEvent, UpdateIncomingReadAcknowledgmentCommand>();
    addCommand<GetLastPosIncomingMessageByDeviceIdEvent, GetLastPosIncomingMessageByDeviceIdCommand>();
    addCommand<GetLastPosIncomingMessageByDeviceIdGeolocationEvent,
               GetLastPosIncomingMessageByDeviceIdGeolocationCommand>();
    addCommand<GetLastPosIncomingMessageByDeviceIdLocalizationEvent,
               GetLastPosIncomingMessageByDeviceIdLocalizationCommand>();
    addCommand<GetLastPosIncomingMessageByDeviceIdforActionsMapsEvent,
               GetLastPosIncomingMessageByDeviceIdforActionsMapsCommand>();
    addCommand<GetGeocodingEvent, GeocodingCommand>();
    addCommand<GetGeocodingNearLatitudeAndLongitudeEvent, GetGeocodingNearLatitudeAndLongitudeCommand>();
    addCommand<GetUserPendingAlertsEvent, GetUserPendingAlertsCommand>();
    addCommand<GetTrafficAppMobileEvent, GetTrafficAppMobileCommand>();
    addCommand<GetServerVersionEvent, GetServerVersionCommand>();
    addCommand<GetUserCompanyEvent, GetUserCompanyCommand>();
    addCommand<SaveUserSettingsEvent, SaveUserSettingsCommand>();
    addCommand<SendHornEvent, SendHornCommand>();
    addCommand<SetSpeedingAlertEvent, SetSpeedingAlertCommand>();
}

} // namespace nexavo
