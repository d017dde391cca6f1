#pragma once

#include "runtime/time/Clock.h"

#include <QCache>
#include <QImage>
#include <QNetworkAccessManager>
#include <QThreadPool>

namespace nexavo {

/// Fetches tile images and keeps them, in memory and on disk, for every map of the process. It has
/// connections of its own, so tiles never hold a command back.
class TileStore : public QObject
{
public:
    static constexpr qint64 MemoryBytes = 24 << 20;
    static constexpr qint64 DiskBytes = 32 << 20;
    static constexpr qint64 MaxFileBytes = 2 << 20;
    static constexpr int MaxImageSide = 1024;
    static constexpr Duration Timeout = 60s;

    /// Gets a null image for a tile that is missing, corrupt or too large.
    using Callback = std::function<void(const QImage&)>;

    static TileStore& instance();

    /// Null unless the tile is in memory.
    [[nodiscard]] QImage cached(const QString& address) const;
    /// Calls `done` once, later, unless the handle dies first, which aborts the request.
    Watcher fetch(const QString& address, const QString& language, Callback done);

    /// How many fetches have been started and have not ended.
    [[nodiscard]] int pending() const { return m_pending; }
    [[nodiscard]] qint64 memoryUsed() const { return m_images.totalCost(); }

private:
    class Fetch;
    explicit TileStore(QObject* parent);

    QCache<QString, QImage> m_images{MemoryBytes};
    int m_pending = 0;
    QNetworkAccessManager m_network;
    QThreadPool m_decoders;
};

} // namespace nexavo
