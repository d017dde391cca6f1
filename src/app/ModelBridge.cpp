/*
 * Turns changes of watched model fields into events on the central event bus, so that listeners
 * need not know the model. Each watcher is collected in the returned object, which the caller must
 * keep for as long as the events are wanted.
 */
#include "app/ModelBridge.h"

#include "core/control/EventCentral.h"
#include "core/model/Model.h"

namespace nexavo {

Watchers bridgeModelChanges()
{
    Watchers bridge;
    const auto announce = [&](const auto& field, QLatin1StringView type) {
        // The event type is captured by value, because the callback runs long after announce() has
        // returned.
        bridge += field.watch([type] { EventCentral::getInstance().dispatchEvent(ProjectEvent(type)); });
    };

    const Model& model = Model::instance();
    announce(model.NewAlertIncoming, ProjectEvent::HEADER_NewAlertIncoming_CHANGED);
    announce(model.allalertsDevices, ProjectEvent::HEADER_allAlertsDevices_CHANGED);
    announce(model.devices, ProjectEvent::HEADER_deviceWatch_CHANGED);
    announce(model.selectedDeviceVO, ProjectEvent::HEADER_selectDeviceVOWatch_CHANGED);
    announce(model.lastPosforGeolocalizationbyDeviceId, ProjectEvent::HEADER_watchlastPosGeoNoActive_CHANGED);
    // This field is announced twice, so one change sends two events.
    announce(model.lastPosIncomingMessagebyDeviceIdLocalization,
             ProjectEvent::ACTION_incominglastWatcher_CHANGED);
    announce(model.lastPosIncomingMessagebyDeviceIdLocalization, ProjectEvent::ACTION_findmeWatcher_CHANGED);
    // Reached through mapModel, which must therefore be set before this runs.
    announce(model.mapModel->TrafficMessageArray, ProjectEvent::ACTION_DrawTrafficData_CHANGED);
    announce(model.countIncomings, ProjectEvent::ACTION_followmeWatch_CHANGED);
    announce(model._executeActionSingleFindMe, ProjectEvent::ACTION_checkResult_CHANGED);
    announce(model.actionsResultsSingle, ProjectEvent::ACTION_TimerfollowmeWatch_CHANGED);
    return bridge;
}

} // namespace nexavo
