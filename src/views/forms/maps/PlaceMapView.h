#pragma once

#include "views/components/header/ResultStrips.h"
#include "views/forms/SessionView.h"
#include "views/forms/maps/VTMap.h"

namespace nexavo {

/// A screen whose map shows one place, to which the centre control leads back.
class PlaceMapView : public nexavo::SessionView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes screens")

public:
    /// `strip` makes the strip of the single actions' lines.
    explicit PlaceMapView(ResultStrip* (*strip)(QObject* owner) = resultsActionsSingle::forDestinations);

    void initialize() override;
    void deactivate() override;

    NX_FIELD(nexavo::VTMap*, map)
    /// Any map can send a destination, from its hold panel.
    NX_FIELD(nexavo::ResultStrip*, headerResults)

protected:
    virtual void centreOnPlace() = 0;

private:
    Watcher m_controls;
};

} // namespace nexavo
