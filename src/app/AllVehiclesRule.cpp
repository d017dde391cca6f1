/*
 * Reacts to each screen that is shown by taking the all-vehicles entry out of the shared list and
 * putting it back where it belongs. Three flags remember the previous screens, so calls must come
 * in the order in which screens appear.
 */
#include "app/AllVehiclesRule.h"

#include "core/model/Model.h"
#include "runtime/ui/Labels.h"

namespace nexavo {

void AllVehiclesRule::screenAdded(const QString& screen)
{
    DeviceList& devices = *Model::instance().devices;
    if (devices.isEmpty())
        return;
    // Removed before any branch adds it again, so the list never gets two.
    if (isAllVehicles(devices.first()))
        devices.removeAt(0);

    const bool isList = screen == u"activeAlertsForm";
    if (screen == u"formChooseDevice") {
        if (IsActiveAlertsPreviewView) {
            IsChooseDeviceView = true;
            AddAllStringToDevicesArray(false);
        }
    } else if (isList) {
        // Back from the picker or from the alert map, the earlier choice stays.
        AddAllStringToDevicesArray(!IsChooseDeviceView && !IsviewAlertsPreviewView);
        IsChooseDeviceView = false;
        IsviewAlertsPreviewView = false;
    } else {
        IsviewAlertsPreviewView = screen == u"mapsContainerAlertsMaps";
    }
    IsActiveAlertsPreviewView = isList;
}

void AllVehiclesRule::AddAllStringToDevicesArray(bool select)
{
    Model& model = Model::instance();
    // With one vehicle or none there is nothing to combine.
    if (model.devices->size() <= 1)
        return;
    const auto entry = std::make_shared<AllVehiclesEntry>();
    // Three vehicles give the entry Id 4.
    entry->Id = model.devices->size() + 1;
    entry->Name = label("Header.SelectedDevice.All");
    model.devices->insert(0, entry);
    if (select)
        model.selectedDeviceVO = entry;
}

} // namespace nexavo
