/*
 * Declares the vehicle map screen, which gives QML its header strip, control strip, drawer and map
 * as constant properties. Control names from the strip arrive in
 * subview1_mapsControlsEventsHandler, and creation runs the same mapsContainer_showHandler that
 * other code can call.
 */
#pragma once

#include "views/components/actions/containers/Drawer.h"
#include "views/components/header/ResultStrips.h"
#include "views/forms/SessionView.h"
#include "views/forms/maps/MapActions.h"
#include "views/forms/maps/TrafficOverlay.h"
#include "views/forms/maps/VTMap.h"
#include "views/forms/maps/subViewActionsMapsPortrait.h"

namespace nexavo {

/// The vehicle map: the selected vehicle's position, find me, follow me and traffic.
class mapsContainerActionsMaps : public nexavo::SessionView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapsContainerActionsMaps)
    QML_UNCREATABLE("The navigator makes screens")
    Q_PROPERTY(nexavo::VTMap* mapActions MEMBER mapActions CONSTANT)
    Q_PROPERTY(nexavo::ResultStrip* headerResults MEMBER headerResults CONSTANT)
    Q_PROPERTY(nexavo::subViewActionsMapsPortrait* actionsMap MEMBER actionsMap CONSTANT)
    Q_PROPERTY(nexavo::Drawer* menu MEMBER menu CONSTANT)

public:
    void initialize() override;
    // Creation counts as a showing, so whatever the handler does must bear being run more than
    // once.
    void creationComplete() override { mapsContainer_showHandler(); }
    void activate() override;
    void deactivate() override;

    void mapsContainer_showHandler();

    /// The account has the traffic service.
    NX_FIELD(bool, canShowTraffic)

private:
    void subview1_mapsControlsEventsHandler(const QString& control);

    ResultStrip* headerResults = new resultsActionsSingle(this);
    subViewActionsMapsPortrait* actionsMap = new subViewActionsMapsPortrait(this);
    Drawer* menu = new Drawer(this);
    // CONSTANT gives QML no change signal, so this must be set before a binding first reads it, or
    // the binding keeps null.
    VTMap* mapActions = nullptr;
    // Empty until constructed, so test it before use.
    std::optional<MapActions> m_actions;
    std::optional<TrafficOverlay> m_traffic;
    Watchers m_watchers;
};

} // namespace nexavo
