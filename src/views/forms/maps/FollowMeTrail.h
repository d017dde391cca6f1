#pragma once

#include "core/vo/MessageRecords.h"
#include "runtime/map/Overlays.h"

namespace nexavo {

class TiledMapView;

/// The reports of a follow me as numbered pins, joined by a line.
class FollowMeTrail
{
public:
    explicit FollowMeTrail(TiledMapView& map) : m_map(map) {}

    void draw(const PositionList& reports);
    void clear();

private:
    TiledMapView& m_map;
    Ref<DrawingGroup> followMeLayer;
    /// The number of the last pin.
    int ContPoints = 0;
};

} // namespace nexavo
