#pragma once

#include "runtime/events/Field.h"

namespace nexavo {

class PopUp;

/// What the core asks of the application above it. This class is the shell of a client without screens; the
/// newest object of it, or of a subclass, is the current one.
class Shell
{
public:
    Shell();
    virtual ~Shell();
    Q_DISABLE_COPY_MOVE(Shell)

    static Shell& current();

    virtual void cancelAlertNotification() {}
    /// Makes the map on show, if any, ignore input.
    virtual void disableMap() {}
    /// Tells the user that the destination has reached the vehicle, and gives the dialog.
    virtual Ref<PopUp> confirmDestinationSent() { return nullptr; }

private:
    Shell* m_previous;
};

} // namespace nexavo
