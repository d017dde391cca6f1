#pragma once

#include "runtime/events/Field.h"

namespace nexavo {

class DeviceAlertMobileVO;
class PopUp;

/// What the core and the screens ask of the application above them. This class is the shell of a client
/// without screens; the newest object of it, or of a subclass, is the current one.
class Shell
{
public:
    Shell();
    virtual ~Shell();
    Q_DISABLE_COPY_MOVE(Shell)

    static Shell& current();

    /// Posts the notification for an alert; false where the device has no notifications.
    virtual bool newAlert(const DeviceAlertMobileVO&) { return false; }
    virtual void cancelAlertNotification() {}
    /// Counts the use of an action for the analytics.
    virtual void trackAction(const QString& /*action*/, const QString& /*label*/) {}
    /// Makes the map on show, if any, ignore input.
    virtual void disableMap() {}
    /// Tells the user that the destination has reached the vehicle, and gives the dialog.
    virtual Ref<PopUp> confirmDestinationSent() { return nullptr; }

private:
    Shell* m_previous;
};

} // namespace nexavo
