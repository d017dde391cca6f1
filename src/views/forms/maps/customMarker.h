#pragma once

#include "runtime/geo/GeoPoint.h"
#include "runtime/ui/Component.h"

#include <QPointF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace nexavo {

class VTMap;

/// The panel over the hold marker: the coordinates and the street of the held place, and a button that sends
/// it to the vehicle.
class customMarker : public nexavo::Component
{
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomMarker)
    QML_UNCREATABLE("A map owns it")

public:
    explicit customMarker(VTMap& view);

    NX_FIELD(bool, visible)
    NX_FIELD(QString, title)
    NX_FIELD(QString, address)
    /// The marker's place on the map.
    NX_FIELD(QPointF, centre)
    /// The panel grows beyond this where its contents need it.
    NX_FIELD(QSizeF, size)

    Q_INVOKABLE void btnSend_clickHandler();

private:
    void touchLatLng(GeoPoint point);

    VTMap& m_view;
    GeoPoint m_point;
    Watchers m_watchers;
};

} // namespace nexavo
