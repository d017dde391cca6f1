/*
 * Shows one found destination on the map with a callout and hands it on to be sent. The place is
 * read from the map model once, during construction, so addressGeocodingData must be set before
 * this view is pushed; later changes do not reach it. Without a place the name, the centring and
 * the callout are skipped.
 */
#include "views/forms/maps/mapsContainerGPS.h"

#include "runtime/ui/Labels.h"
#include "views/forms/destinations/SendDestination.h"

namespace nexavo {
namespace {

QColor translucent(QRgb rgb, float opacity)
{
    // This constructor ignores the alpha byte, so 0x4E6C96 starts opaque and opacity 0.65 alone
    // makes it see-through.
    QColor color(rgb);
    color.setAlphaF(opacity);
    return color;
}

CalloutStyle placeStyle()
{
    return {.maximumSize = {300, 150},
            .fill = translucent(0x4E6C96, 0.65F),
            .stroke = translucent(0xFFDD66, 0.6F),
            .shadow = translucent(0xFFEA66, 0.5F),
            .cornerRadius = 3,
            .textColor = Qt::white,
            .titleFont = "Verdana",
            .titleSize = 14,
            .contentSize = 12};
}

} // namespace

mapsContainerGPS::mapsContainerGPS() : PlaceMapView(resultsActionsSingle::forSends)
{
    if (m_place)
        placeName = m_place->Name;
}

void mapsContainerGPS::creationComplete()
{
    if (!m_place)
        return;
    centreOnPlace();
    map->map()->openInfoWindow({.title = label("sendRouteFavorite.Labels.PointInterest"),
                                .content = m_place->Name,
                                .position = m_place->point(),
                                .autoClose = false,
                                .style = placeStyle()});
}

void mapsContainerGPS::centreOnPlace()
{
    if (m_place)
        map->map()->setCentre(m_place->point(), PlaceZoom);
}

void mapsContainerGPS::btnSendtoGPS_clickHandler()
{
    sendDestination(m_place);
}

} // namespace nexavo
