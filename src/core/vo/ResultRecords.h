#pragma once

#include "runtime/amf/Record.h"

namespace nexavo {

struct ResultColor
{
    static constexpr uint Success = 0xFFFFFF;
    static constexpr uint Failure = 0xFF0000;
};

/// The result line of the queued commands.
class ActionMessagesVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(QString, messageAction)
    NX_FIELD(QString, messageDate)
    NX_FIELD(bool, busyIndicatorActionMessage)
    NX_FIELD(bool, isVisibleAction)
    NX_FIELD(uint, colorResult)
};

/// The result line of a single action. Each stage is a new record, which is not changed afterwards.
class ActionMessagesSingleVO : public Record
{
    Q_OBJECT

public:
    NX_FIELD(QString, messageActionSingle)
    NX_FIELD(QString, messageDateSingle)
    NX_FIELD(QString, messageStatusSingle)
    NX_FIELD(bool, busyIndicatorActionMessageSingle)
    NX_FIELD(bool, isVisibleActionSingle)
    /// The `EAction` while it runs; 0 once it has ended.
    NX_FIELD(int, typeAction)
    /// The `EAction` whose line this is, also once it has ended.
    NX_FIELD(int, ofAction)
    NX_FIELD(uint, colorResult)
    NX_FIELD(QString, resultEnumActionStatus)
};

/// One `EStatusAction` text for each action, shown as the badge of its button. A badge reports the actions of
/// some vehicles, and shows only while one of them is selected.
class ActionProcessVO : public Record
{
    Q_OBJECT

public:
    using Badge = Field<QString> ActionProcessVO::*;
    using Vehicles = QHash<const Field<QString>*, QSet<double>>;

    NX_FIELD(QString, actionDoorLock)
    NX_FIELD(QString, actionDoorUnlock)
    NX_FIELD(QString, actionHornAndBkliners)
    NX_FIELD(QString, actionRemoteDisarm)
    NX_FIELD(QString, actionParkingOnce)
    NX_FIELD(QString, actionSpeedAlertOnce)
    NX_FIELD(QString, actionFollowme)
    NX_FIELD(QString, actionFindMe)
    /// The batch of queued commands as a whole.
    NX_FIELD(QString, actionCommandsToCar)
    NX_FIELD(QString, actionSendGps)
    NX_FIELD(QString, actionHorn)
    NX_FIELD(QString, actionSpeedingAlert)

    /// For each badge, the vehicles whose actions it reports. It is no field of the record: it crosses no
    /// wire and is stored nowhere.
    NX_FIELD_MEMBER(Vehicles, vehiclesOfBadges)

    /// Sets `badge` to `status`, which reports an action of that vehicle alone.
    void show(Badge badge, double vehicleId, const QString& status);
    /// `badge` reports an action of that vehicle as well.
    void addVehicle(Badge badge, double vehicleId);
    /// Clears `badge`, and forgets whose it was.
    void clear(Badge badge);
    /// What `badge` shows while that vehicle is selected: nothing, unless it reports one of its actions.
    [[nodiscard]] QString statusFor(Badge badge, double vehicleId) const;
};

using Badge = ActionProcessVO::Badge;

} // namespace nexavo
