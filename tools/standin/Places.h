#pragma once

#include "runtime/amf/Value.h"
#include "runtime/geo/GeoPoint.h"
#include "standin/HttpServer.h"

namespace nexavo::standin {

/// Rows of the gateway's search, the nearest first.
Value placesNear(const QString& text, GeoPoint centre);
/// Rows of the gateway's reverse geocoding.
Value streetAt(GeoPoint point);
/// Traffic events on the avenues between two corners.
Value trafficWithin(GeoPoint northWest, GeoPoint southEast);

Response webPlaceSearch(const Request& request);
Response webGeocoding(const Request& request);

} // namespace nexavo::standin
