#pragma once

#include "runtime/events/Field.h"

#include <QList>
#include <QPoint>

namespace nexavo {

/// Knows where the images of one map are to be found.
class TileSource
{
public:
    static constexpr int MinZoom = 0;
    static constexpr int MaxZoom = 17;

    virtual ~TileSource() = default;

    /// The address of the tile in column `tile.x()` and row `tile.y()`.
    [[nodiscard]] virtual QString getTileURL(QPoint tile, int zoom) const = 0;
};

/// A server that names its tiles as OpenStreetMap does: zoom, column, row.
class StreetTileSource : public TileSource
{
public:
    /// `server` is a scheme and a host.
    explicit StreetTileSource(QString server) : m_server(std::move(server)) {}

    [[nodiscard]] QString getTileURL(QPoint tile, int zoom) const override;

private:
    QString m_server;
};

struct TileSet
{
    QString name;
    QString caption;
    Ref<const TileSource> source;
};

/// The tile sets between which a map can switch. It brings a street map of its own.
class TileProvider
{
public:
    static constexpr QLatin1StringView Road{"road"};

    explicit TileProvider(const QString& streetServer);

    void addTileSet(TileSet set) { m_sets.append(std::move(set)); }
    /// The street map, for a name that no set has.
    [[nodiscard]] const TileSet& tileSet(const QString& name) const;

private:
    QList<TileSet> m_sets;
};

} // namespace nexavo
