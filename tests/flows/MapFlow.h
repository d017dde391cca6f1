#pragma once

#include "flows/Flow.h"
#include "runtime/map/TileStore.h"
#include "views/forms/maps/VTMap.h"

namespace nexavo {

/// A flow that looks at the map on show.
struct MapFlow : Flow
{
    /// The stand-in delivers a command after 7 s, and the second or third poll hears of it.
    static constexpr Duration ActionTime = 12s;

    static TiledMapView& map() { return *VTMap::GetInstance()->map(); }
    /// A point of the map item, in the window.
    static QPoint inWindow(QPointF point) { return map().mapToScene(point).toPoint(); }
    static QPoint middle() { return centreOf(map()); }

    /// The overlays of that kind, also those in groups, from the lowest up.
    template <class Kind>
    static QList<Ref<Kind>> drawn(const QList<Ref<MapOverlay>>& overlays = map().overlays())
    {
        QList<Ref<Kind>> found;
        for (const Ref<MapOverlay>& overlay : overlays) {
            if (const auto group = std::dynamic_pointer_cast<DrawingGroup>(overlay))
                found += drawn<Kind>(group->overlays);
            else if (const auto match = std::dynamic_pointer_cast<Kind>(overlay))
                found += match;
        }
        return found;
    }

    static Ref<MapMarker> vehicleMarker()
    {
        for (const Ref<MapMarker>& marker : drawn<MapMarker>()) {
            if (marker->icon.startsWith(u"map/device"))
                return marker;
        }
        return nullptr;
    }

    void waitForTiles()
    {
        settle();
        EXPECT_TRUE(waitUntil([] { return TileStore::instance().pending() == 0; }));
    }

    /// From the menu to the vehicle map with the found vehicle and its info window.
    void findVehicle()
    {
        tap("FindMeGroup");
        advance(ActionTime + 1s);
    }

    void openDrawer()
    {
        const QPoint handle = centreOf(item("openButton"));
        drag(handle, handle - QPoint(0, 200));
    }

    /// Empty while the info window is closed.
    [[nodiscard]] QString infoText() const { return isShown("infoWindow") ? textOf("infoWindow/title") : ""; }
};

} // namespace nexavo
