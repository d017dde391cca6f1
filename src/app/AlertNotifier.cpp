/*
 * Posts an alert as a local notification and, when the user acts on it, selects that alert and its
 * vehicle and opens the alert map. The alert travels inside the notification as its action data
 * and is rebuilt from it on return. Without a notification manager, posting and cancelling do
 * nothing.
 */
#include "app/AlertNotifier.h"

#include "runtime/ui/Labels.h"
#include "runtime/ui/Stage.h"
#include "views/components/renderers/AlertRenderer.h"
#include "views/forms/maps/mapsContainerAlertsMaps.h"

namespace nexavo {
namespace {

constexpr Duration AndroidDelay = 3s;

void openAlert(const Ref<DeviceAlertMobileVO>& alert)
{
    Model& model = Model::instance();
    // With the map already open, the selection stays too and no second map is pushed.
    if (model._isLogOut || navigator().isActive(QLatin1StringView("mapsContainerAlertsMaps")))
        return;
    model.selectedDeviceAlertVO = alert;
    // If the vehicle is no longer in the list, the earlier selection stays.
    if (const Ref<DeviceVO> vehicle = model.deviceWithId(alert->DeviceId)) {
        model.selectedDeviceVO = vehicle;
        model.LastSelectedDevice = vehicle;
    }
    const auto isSame = [&](const Ref<DeviceAlertMobileVO>& pending) {
        return pending->IncomingMessageId == alert->IncomingMessageId;
    };
    // The map opens only while the alert is still among the pending ones, matched by message id.
    if (model.allalertsDevices && model.allalertsDevices->find(isSame))
        navigator().pushView<mapsContainerAlertsMaps>();
}

} // namespace

AlertNotifier::AlertNotifier()
{
    if (notificationManagerVar)
        m_action = notificationManagerVar->action.watch([this](const Value& data) { actedOn(data); });
}

bool AlertNotifier::post(const DeviceAlertMobileVO& alert)
{
    if (!notificationManagerVar)
        return false;
    Notification notification{.title = alertTitle(alert),
                              .body = label("mapsContainerAlertsMaps.Date") + alert.CreatedStr(),
                              .tickerText = label("notification.NewAlertReceived"),
                              .actionLabel = "OK",
                              .soundName = "assets/notiIOS.caf",
                              .playSound = true,
                              .numberAnnotation = -1,
                              .actionData = alert.toValue()};
    // On iOS the title moves to the first line of the body and the alert's label takes its place.
    // Elsewhere the notification is due three seconds from now.
    if (Model::instance().isIOS())
        notification.body.prepend(std::exchange(notification.title, alert.Label()) + '\n');
    else
        notification.fireDate = Clock::current().now().addMSecs(AndroidDelay.count());
    notificationManagerVar->notifyUser(NOTIFICATION_CODE, notification);
    return true;
}

void AlertNotifier::cancel()
{
    if (notificationManagerVar)
        notificationManagerVar->cancel(NOTIFICATION_CODE);
}

void AlertNotifier::actedOn(const Value& data)
{
    const Ref<DeviceAlertMobileVO> alert = recordFrom<DeviceAlertMobileVO>(data);
    if (!alert)
        return;
    // Stores the new id and compares the one it replaces: on iOS, a first report of alert 7
    // returns below and the second opens it.
    const bool isRepeated =
        std::exchange(lastAlertID, alert->IncomingMessageId()) == alert->IncomingMessageId();
    // iOS reports a notification once when it arrives and again when it is tapped.
    if (Model::instance().isAndroid())
        cancel();
    else if (!isRepeated)
        return;
    openAlert(alert);
}

} // namespace nexavo
