#pragma once

#include "core/vo/VehicleRecords.h"
#include "runtime/device/Device.h"

namespace nexavo {

/// The app's one local notification, which announces the newest alert and leads to it on the map.
class AlertNotifier
{
public:
    static constexpr QLatin1StringView NOTIFICATION_CODE{"NOTIFICATION_CODE_001"};

    AlertNotifier();

    /// False where the device has no notifications.
    bool post(const DeviceAlertMobileVO& alert);
    void cancel();

private:
    void actedOn(const Value& data);

    NotificationManager* const notificationManagerVar = Device::current().notifications();
    double lastAlertID = 0;
    Watcher m_action;
};

} // namespace nexavo
