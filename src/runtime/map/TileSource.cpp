/*
 * Builds tile addresses for a street server and finds tile sets by name.
 */
#include "runtime/map/TileSource.h"

namespace nexavo {

QString StreetTileSource::getTileURL(QPoint tile, int zoom) const
{
    return m_server + QStringLiteral("/%1/%2/%3.png").arg(zoom).arg(tile.x()).arg(tile.y());
}

TileProvider::TileProvider(const QString& streetServer)
{
    // This set has to be the first, since tileSet() falls back on the first entry.
    addTileSet({Road, Road, std::make_shared<StreetTileSource>(streetServer)});
}

const TileSet& TileProvider::tileSet(const QString& name) const
{
    // Of several sets with one name, the earliest is found.
    const auto found = std::ranges::find(m_sets, name, &TileSet::name);
    return found == m_sets.end() ? m_sets.first() : *found;
}

} // namespace nexavo
