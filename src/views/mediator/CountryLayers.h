/*
 * Declares the tile sources of four countries: three differ only in the folder that
 * ExplodedTilePath puts into the tile path, while Mexico uses a street tile source.
 */
#pragma once

#include "runtime/map/TileSource.h"

namespace nexavo {

/// A country's street map on the service's own tile server.
class ExplodedTilePath : public TileSource
{
public:
    [[nodiscard]] QString getTileURL(QPoint tile, int zoom) const override;

protected:
    explicit ExplodedTilePath(QString folder) : m_folder(std::move(folder)) {}

private:
    QString m_folder;
};

struct ColumbiaLayer : ExplodedTilePath
{
    // This is the folder in the tile path, spelt differently from the tile set name "Columbia" in
    // MapMediator.
    ColumbiaLayer() : ExplodedTilePath("Colombia") {}
};

struct ValenciaCityVenezuelaLayer : ExplodedTilePath
{
    ValenciaCityVenezuelaLayer() : ExplodedTilePath("Venezuela") {}
};

struct EcuadorLayer : ExplodedTilePath
{
    EcuadorLayer() : ExplodedTilePath("Ecuador") {}
};

struct MexicoLayer : StreetTileSource
{
    MexicoLayer();
};

} // namespace nexavo
