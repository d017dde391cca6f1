#pragma once

#include <QString>

namespace nexavo {

/// Keeps the all-vehicles entry at the head of the vehicle list while the alerts list, or the vehicle picker
/// that was opened from it, is shown.
class AllVehiclesRule
{
public:
    void screenAdded(const QString& screen);

private:
    static void AddAllStringToDevicesArray(bool select);

    bool IsActiveAlertsPreviewView = false;
    bool IsviewAlertsPreviewView = false;
    bool IsChooseDeviceView = false;
};

} // namespace nexavo
