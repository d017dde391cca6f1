/*
 * Chooses the map's tiles by the country under its centre. OnMapInit builds one provider holding a
 * tile set per country, and each change of centre runs followCentre, which looks the point up in
 * the country table and selects the tile set and phone prefix. While the web map is shown this is
 * switched off. initView must run first, since the other methods use the view it stores.
 */
#include "views/mediator/MapMediator.h"

#include "core/model/Model.h"
#include "core/settings/Hosts.h"
#include "runtime/ui/Stage.h"
#include "views/forms/maps/VTMap.h"
#include "views/mediator/CountryLayers.h"

namespace nexavo {
namespace {

struct CountryTiles
{
    Outline limits;
    TileSet tiles;
    // Copied to PrefixPhoneCallBack when followCentre selects this country.
    QString prefix;
};

/// Where two outlines overlap, the earlier country wins.
const QList<CountryTiles>& CountryTileTable()
{
    using std::make_shared;
    static const QList<CountryTiles> table{
        {MapMediator::EcuadorLimits, {"Ecuador", "Ecuador", make_shared<EcuadorLayer>()}, "593"},
        {MapMediator::ColumbiaLimits, {"Columbia", "Columbia", make_shared<ColumbiaLayer>()}, "57"},
        {MapMediator::ValenciaCityVenezuelaLimits,
         {"ValenciaCityVenezuela", "Venezuela", make_shared<ValenciaCityVenezuelaLayer>()},
         "58"},
        {MapMediator::MexicoLimits, {"Mexico", "Mexico", make_shared<MexicoLayer>()}, "52"},
    };
    return table;
}

/// A place that the web search has found is shown on the web's street map, in whichever country.
bool showsWebMap()
{
    // Both conditions count: the same web search setting has no effect on other screens, which
    // keep the country tiles.
    return Model::instance().GMSearchEngine && navigator().isActive(QLatin1StringView("mapsContainerGPS"));
}

} // namespace

void MapBaseMediator::initView()
{
    // The cast is unchecked, so this mediator must be attached to a VTMap.
    m_map = static_cast<VTMap*>(view());
    observeModel(m_map->mapModel);
}

TiledMapView& MapBaseMediator::map() const
{
    return *m_map->map();
}

Ref<MapModel> MapBaseMediator::mapModel() const
{
    return m_map->mapModel;
}

void MapMediator::OnMapInit()
{
    const QString streetServer = httpsAddress(Hosts::StreetTiles, {});
    const auto countries = std::make_shared<TileProvider>(streetServer);
    for (const CountryTiles& country : CountryTileTable())
        countries->addTileSet(country.tiles);
    // Kept even when the web map is shown; mapsContainerAlertsMaps sets this provider for its
    // close-up.
    _mexicoProvider = countries;
    // The web map's provider has the same street server but no country tile sets.
    map().setProvider(showsWebMap() ? std::make_shared<TileProvider>(streetServer) : countries);

    // The map aims at the same level by itself, so a double tap never zooms by two.
    m_watchers += map().doubleTapped.watch([this] { map().zoomIn(); });
    m_watchers += map().centreChanged.watch([this](GeoPoint centre) { followCentre(centre); });
}

void MapMediator::followCentre(GeoPoint centre)
{
    if (showsWebMap())
        return;
    const auto country = std::ranges::find_if(CountryTileTable(), [&](const CountryTiles& candidate) {
        return isInPolygone(centre.latitude, centre.longitude, candidate.limits);
    });
    // Outside every outline the last tile set and prefix stay. If the country's tile set is
    // already selected, nothing is set again, not even the prefix.
    if (country == CountryTileTable().end() || country->tiles.name == map().tileSetName())
        return;
    // The name must be one that OnMapInit added from the same table.
    map().selectTileSet(country->tiles.name);
    Model::instance().PrefixPhoneCallBack = country->prefix;
}

} // namespace nexavo
