#pragma once

#include "core/enum/Statuses.h"
#include "core/model/MapModel.h"
#include "core/vo/AccountRecords.h"
#include "core/vo/MessageRecords.h"
#include "core/vo/ResultRecords.h"
#include "core/vo/VehicleRecords.h"
#include "runtime/events/Singleton.h"
#include "runtime/geo/GeoPoint.h"
#include "runtime/time/Timer.h"
#include "runtime/ui/Density.h"

namespace nexavo {

class PopUp;

/// The state of the whole client. Commands and screens read and write its fields, and watch them.
class Model : public QObject
{
    Q_OBJECT

public:
    explicit Model(SingletonKey<Model> key = {});
    static Model& instance();

    // Session and sign-in

    /// The sign-in state, and afterwards the outcome of the last remote call.
    NX_FIELD(QString, isLogin, EStatusOperation::WAITING)
    /// What the login screen shows for the last failure.
    NX_FIELD(QString, _infologinString)
    NX_FIELD(Ref<UserVO>, credentials)
    NX_FIELD(Ref<UserVO>, user, std::make_shared<UserVO>())
    NX_FIELD(QString, secureUserId)
    NX_FIELD(bool, _isLogOut)
    /// A sign-in has succeeded in this process.
    NX_FIELD(bool, _verifySessionActive)
    /// The network flag: the gateway was in reach at the last remote outcome.
    NX_FIELD(bool, _isCoverageNetwork, true)
    NX_FIELD(bool, _isFleet)
    NX_FIELD(QString, languageCurrent)
    NX_FIELD(QString, statusUpdatePopupCountryByAccount, VTGetStatusByAccountVO::STATUS_0)
    NX_FIELD(bool, ExistDataUser)
    NX_FIELD(bool, _enterDemoVersion)

    // The phone

    /// "AND" or "IOS".
    NX_FIELD(QString, _currentOS)
    NX_FIELD(int, ResolutionActualAPP)
    NX_FIELD(double, APPlicationDPI, Density::current())
    NX_FIELD(bool, _supportGeolocalization)
    NX_FIELD(bool, _ismutedGeolocalization)
    /// The phone can place calls.
    NX_FIELD(bool, _isSupportNetworkMobile)
    NX_FIELD(bool, MultitouchSopported)
    NX_FIELD(bool, _isgetDataPosition, true)

    // Vehicles and selection

    NX_FIELD(Ref<DeviceList>, devices, DeviceList::make())
    NX_FIELD(Ref<DeviceVO>, selectedDeviceVO)
    NX_FIELD(Ref<DeviceVO>, LastSelectedDevice, std::make_shared<DeviceVO>())
    NX_FIELD(Ref<RecordList<ActionVO>>, ActionsFiltered)
    /// The vehicle list came back empty, and the user has not been told yet.
    NX_FIELD(bool, VerifyDevicesFirsTime)
    NX_FIELD(bool, _isSameVehicle)
    /// The name of the vehicle to which the last single action went.
    NX_FIELD(QString, _deviceSelectedGPSTemp)
    NX_FIELD(Ref<DeviceVO>, _deviceInfoSelectedTempFindMe, std::make_shared<DeviceVO>())
    NX_FIELD(Ref<DeviceVO>, _deviceInfoSelectedTempFollowMe, std::make_shared<DeviceVO>())

    // What the selected vehicle allows

    NX_FIELD(bool, FindMeAction)
    NX_FIELD(bool, FollowMeAction)
    NX_FIELD(bool, SpeedingAlertAction)
    NX_FIELD(bool, HornAndBlinkersAction)
    NX_FIELD(bool, LockdoorsAction)
    NX_FIELD(bool, UnlockdoorsAction)
    NX_FIELD(bool, RemoteDisarmAction)
    NX_FIELD(bool, ParkingOnceAction)
    NX_FIELD(bool, SpeedAlertOnceAction)
    NX_FIELD(bool, HornAction)
    NX_FIELD(bool, PNDNavigationAction)
    NX_FIELD(bool, TrafficAction)

    // Alerts

    /// Null after a sign-out.
    NX_FIELD(Ref<AlertList>, allalertsDevices, AlertList::make())
    /// How many are pending.
    NX_FIELD(int, NewAlertIncoming)
    /// How many have been announced.
    NX_FIELD(int, BnadNumberAlerts)
    NX_FIELD(Ref<DeviceAlertMobileVO>, selectedDeviceAlertVO)
    /// The alerts as the lists show them, with the user's ticks.
    NX_FIELD(Ref<AlertList>, tempAlertsSelected, AlertList::make())
    NX_FIELD(bool, searchAlertModel)
    NX_FIELD(QString, _flagexistAlert, EStatusOperation::WAITING)
    NX_FIELD(bool, _AlertsExist)
    /// False while an acknowledgment is on its way.
    NX_FIELD(bool, _isExecuteDeleteAlerts, true)
    NX_FIELD(bool, IsInAlertsContainerView)
    NX_FIELD(bool, _isClickOnlyAlert)
    Timer AlertsTimer{10s};

    // Last positions

    /// Asked for after a queued command.
    NX_FIELD(Ref<IncomingMessageStatusVO>, lastPosIncomingMessagesbyDeviceId)
    /// What the vehicle map shows.
    NX_FIELD(Ref<IncomingMessageStatusVO>, lastPosIncomingMessagebyDeviceIdLocalization)
    /// Stands in for the phone's own position.
    NX_FIELD(Ref<IncomingMessageStatusVO>, lastPosforGeolocalizationbyDeviceId)
    /// Shown when a single action gets no answer.
    NX_FIELD(Ref<IncomingMessageStatusVO>, _getLastPosIncomingMessagebyDeviceIdforActionsMaps)
    // A position does not name its vehicle, so these say whose the second and the fourth are.
    double localizedVehicleId = NotSet;
    double lastKnownVehicleId = NotSet;

    // Queued commands

    NX_FIELD(Ref<ActionMessagesVO>, messageActions)
    NX_FIELD(Ref<ActionProcessVO>, _actionsProcess, std::make_shared<ActionProcessVO>())
    NX_FIELD(bool, _isEndActions)
    NX_FIELD(bool, _ErrorExist)
    /// A command other than doors unlock has taken part in the batch.
    NX_FIELD(bool, _MoreThanOpenedDoors)
    /// The send flag: the send of the command in flight has been answered.
    NX_FIELD(bool, _isReturnValueInDelegateActionsforCommandstoCar)
    NX_FIELD(bool, _setSpeedAlertStatus)
    NX_FIELD(bool, _setSpeedAlertOnceStatus)
    NX_FIELD(bool, _setParkingOnceStatus)
    Watcher _lookActions;
    Timer timerCheckActions{4s, 60};

    // Single actions: find me, follow me, send to navigation

    NX_FIELD(Ref<ActionMessagesSingleVO>, actionsResultsSingle)
    NX_FIELD(int, actionExecuting)
    /// The send of the single action has been answered.
    NX_FIELD(bool, _isReturnValeInDelegateActionsforActionsSingle)
    /// Asks the vehicle map to start find me again.
    NX_FIELD(bool, _executeActionSingleFindMe)
    NX_FIELD(Ref<GetTrackDeviceActionExProgressVO>, _messageFindMeExProgress,
             std::make_shared<GetTrackDeviceActionExProgressVO>())
    NX_FIELD(bool, _isrunningFindMe)
    /// A result waits to be shown on the vehicle map.
    NX_FIELD(bool, _isreviewFindMe)
    NX_FIELD(bool, isFindme)
    NX_FIELD(bool, _flagShowScreenFindMe)
    /// Follow me has been confirmed and positions are being polled.
    NX_FIELD(bool, isFollowMe)
    NX_FIELD(bool, _isExecuteFollowMe)
    /// The vehicle map was entered through the follow-me button.
    NX_FIELD(bool, _isExecuteFollowMeTemp)
    NX_FIELD(bool, _isrunningFollowMe)
    NX_FIELD(bool, _isreviewFollowMe)
    NX_FIELD(bool, _isDrawinFollowMe)
    NX_FIELD(Ref<PositionList>, tempArrayFollowMe, PositionList::make())
    NX_FIELD(int, countIncomings)
    NX_FIELD(bool, _isExecutePND)
    /// False while the vehicle map has yet to report the vehicle out of coverage.
    NX_FIELD(bool, _iscoverage, true)
    Watcher _lookActionsSingle;
    Watcher _lookFollowMe;
    Timer timerCheckActionsSingle{4s, 60};
    Timer timerFollowMeActions{10s, 90};

    // Maps and destination search

    NX_FIELD(Ref<MapModel>, mapModel, std::make_shared<MapModel>())
    NX_FIELD(std::optional<GeoPoint>, LastlatLng)
    NX_FIELD(int, _panningDistanceMap, 10)
    NX_FIELD(QString, PrefixPhoneCallBack)
    /// The destination search uses the web provider.
    NX_FIELD(bool, GMSearchEngine)
    NX_FIELD(QString, lastSearchAddress)
    NX_FIELD(Ref<RecordList<Record>>, lastListSearchAddress)
    NX_FIELD(bool, ReturntoActionsFromAlerts)

    // Shared parts of the user interface

    NX_FIELD(Ref<QObject>, headerMain)
    NX_FIELD(Ref<QObject>, FooterMain)
    NX_FIELD(Ref<PopUp>, _alertDialogActions)
    NX_FIELD(Ref<PopUp>, alertLoadingDialog)
    NX_FIELD(bool, _isOpensetFormView)

    /// The vehicle of `devices` with that id, or null.
    [[nodiscard]] Ref<DeviceVO> deviceWithId(double id) const;
    /// What a sign-out clears of the single actions.
    void clearSingleActionFlags();
    [[nodiscard]] bool readsMiles() const;
    [[nodiscard]] bool isAndroid() const { return _currentOS == u"AND"; }
    [[nodiscard]] bool isIOS() const { return _currentOS == u"IOS"; }
};

} // namespace nexavo
