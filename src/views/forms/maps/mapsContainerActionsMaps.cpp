#include "views/forms/maps/mapsContainerActionsMaps.h"

#include "core/demo/VTDemoFunctions.h"
#include "runtime/device/Device.h"
#include "views/components/ToastVM/Toast.h"

namespace nexavo {

void mapsContainerActionsMaps::initialize()
{
    SessionView::initialize();
    _model._alertDialogActions = nullptr;
    if (!Device::current().supportsGestures()) {
        Toast::notice("General.noSupportMultiTouch", 2s);
        _model.MultitouchSopported = false;
    }
    menu->ContainerButtomsHeight = Density::scaled(72);
    canShowTraffic = _model.TrafficAction || VTDemoFunctions::isDemoActive();

    mapActions = new VTMap(this);
    m_actions.emplace(*mapActions, *headerResults);
    m_traffic.emplace(*mapActions);

    const auto handler = [this](const QString& control) { subview1_mapsControlsEventsHandler(control); };
    m_watchers += mapActions->watchControls(handler);
    m_watchers += actionsMap->watchControls(handler);
    // Two toggles, one switch.
    m_watchers += mapActions->btnTraffic.mirror(actionsMap->btnTraffic);
    m_watchers += actionsMap->btnTraffic.mirror(mapActions->btnTraffic);
}

void mapsContainerActionsMaps::mapsContainer_showHandler()
{
    _model.mapModel->isthismapsActionsMapsActive = true;
    _model.mapModel->isShowDevice = false;
    m_actions->enter();
}

void mapsContainerActionsMaps::activate()
{
    if (_model._isDrawinFollowMe && _model._isrunningFollowMe)
        mapsContainer_showHandler();
}

void mapsContainerActionsMaps::deactivate()
{
    _model.mapModel->isthismapsActionsMapsActive = false;
    ActionProcessVO& badges = *_model._actionsProcess;
    for (Field<QString>* badge : {&badges.actionFindMe, &badges.actionFollowme, &badges.actionSendGps}) {
        if (*badge != EStatusAction::StatusInProgress)
            *badge = EStatusAction::StatusNULL;
    }
    mapActions->map()->dispose();
}

void mapsContainerActionsMaps::subview1_mapsControlsEventsHandler(const QString& control)
{
    mapActions->Remove_mark();
    const bool isFindMe = control == EMapControls::MAP_CONTROL_FINDME;
    if (isFindMe || control == EMapControls::MAP_CONTROL_FOLLOWME) {
        if (!_model._isCoverageNetwork)
            Toast::notice("General.NetworkNotAvailable");
        else if (isFindMe)
            m_actions->mapFindMe();
        else
            m_actions->mapFollowMe();
    } else if (control == EMapControls::MAP_CONTROL_CENTER) {
        m_actions->mapCenterDevice();
    } else if (control == EMapControls::MAP_CONTROL_TRAFFIC) {
        m_traffic->mapTrafficEvent();
    } else {
        mapActions->applyMovement(control);
    }
}

} // namespace nexavo
