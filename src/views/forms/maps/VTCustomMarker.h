#pragma once

#include "runtime/map/Overlays.h"

namespace nexavo {

/// Marks the place that the user has held. It is invisible itself.
class VTCustomMarker : public MapMarker
{
public:
    explicit VTCustomMarker(GeoPoint point) : MapMarker(point) { iconScale = 0; }
};

} // namespace nexavo
