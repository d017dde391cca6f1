#pragma once

#include "core/vo/VehicleRecords.h"

namespace nexavo {

/// The header's share of the alerts: those of the selection, their pop-up, and the announcing of new ones.
class HeaderAlerts
{
public:
    /// Rebuilds the selection's alerts, here and in the model, and gives their number.
    int refresh();
    void showPicker() const;

    /// Vibrates and notifies when there are more alerts than were last seen.
    static void VerifyNew_Alerts();

private:
    QList<Ref<DeviceAlertMobileVO>> DevicesSelectedAlerts;
};

/// The pending alerts of the selected vehicle, in their order; none for the all-vehicles entry.
QList<Ref<DeviceAlertMobileVO>> alertsOfSelectedVehicle();

} // namespace nexavo
