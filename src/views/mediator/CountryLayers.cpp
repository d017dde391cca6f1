/*
 * Builds tile addresses for the country layers and gives the Mexican layer its street tile server.
 */
#include "views/mediator/CountryLayers.h"

#include "core/settings/Hosts.h"

namespace nexavo {

QString ExplodedTilePath::getTileURL(QPoint tile, int zoom) const
{
    const QChar fill = u'0';
    // Row and column are hexadecimal, padded to eight digits: for Ecuador, zoom 5, x 10 and y 300
    // give /tiles/Ecuador/L05/R0000012c/C0000000a.png.
    return httpAddress(Hosts::Tiles, QStringLiteral("/tiles/%1/L%2/R%3/C%4.png")
                                         .arg(m_folder)
                                         .arg(zoom, 2, 10, fill)
                                         .arg(tile.y(), 8, 16, fill)
                                         .arg(tile.x(), 8, 16, fill));
}

MexicoLayer::MexicoLayer() : StreetTileSource(httpAddress(Hosts::StreetTiles, {})) {}

} // namespace nexavo
