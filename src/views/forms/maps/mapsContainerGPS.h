#pragma once

#include "views/forms/maps/PlaceMapView.h"

namespace nexavo {

/// The destination that the search has found, on the map, from where it can be sent to the vehicle.
class mapsContainerGPS : public nexavo::PlaceMapView
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MapsContainerGPS)
    QML_UNCREATABLE("The navigator makes screens")

public:
    static constexpr int PlaceZoom = 17;

    mapsContainerGPS();

    void creationComplete() override;

    NX_FIELD(QString, placeName)

    Q_INVOKABLE void btnSendtoGPS_clickHandler();

private:
    void centreOnPlace() override;

    const Ref<AddressGeocodingVO> m_place = _model.mapModel->addressGeocodingData;
};

} // namespace nexavo
