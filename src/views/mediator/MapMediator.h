#pragma once

#include "core/geo/Countries.h"
#include "views/mediator/MediatorBase.h"

namespace nexavo {

class MapModel;
class TiledMapView;
class TileProvider;
class VTMap;

class MapBaseMediator : public MediatorBase
{
public:
    [[nodiscard]] TiledMapView& map() const;
    [[nodiscard]] Ref<MapModel> mapModel() const;

protected:
    void initView() override;

private:
    VTMap* m_map = nullptr;
};

/// Gives a map the tiles of the country that holds its centre.
class MapMediator : public MapBaseMediator, public CountryOutlines
{
public:
    /// The map has been made and has its options.
    void OnMapInit();

    /// Carries the tile sets of all four countries.
    Ref<const TileProvider> _mexicoProvider;

private:
    void followCentre(GeoPoint centre);

    Watchers m_watchers;
};

} // namespace nexavo
