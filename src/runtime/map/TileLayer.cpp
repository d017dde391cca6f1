/*
 * Keeps one cell for each visible tile: an image, the piece of it to draw and the handle of a
 * running request. cover() drops the cells that have left the view and loads the missing ones,
 * from memory or else by a fetch, with a piece of a coarser tile shown meanwhile. Erasing a cell
 * destroys its handle, which is how a request is given up. spriteOf() only looks cells up, so
 * cover() has to run first for the same viewport.
 */
#include "runtime/map/TileLayer.h"

#include "runtime/http/ServiceAddress.h"
#include "runtime/map/TileStore.h"

#include <QLineF>

namespace nexavo {
namespace {

/// How many levels coarser a tile may be and still tell the user something.
constexpr int MaxStandInLevels = 4;

} // namespace

void TileLayer::setSource(Ref<const TileSource> source)
{
    if (source == m_source)
        return;
    m_source = std::move(source);
    m_cells.clear();
    // Forgetting the covered area makes the next cover() load again, even if the view has not
    // moved.
    m_covered = {};
    changed.notify();
    // The requests have gone with the tiles, and the load with them.
    reportProgress();
}

void TileLayer::cover(const Viewport& viewport)
{
    const QRect visible = m_source ? viewport.visibleTiles() : QRect();
    if (visible == m_covered && viewport.level() == m_level)
        return;
    // This needs the old m_level: at another level the same column and row mean another place, so
    // all cells go.
    std::erase_if(m_cells, [&](const auto& cell) {
        return viewport.level() != m_level || !visible.contains(cell.first.first, cell.first.second);
    });
    m_covered = visible;
    m_level = viewport.level();

    QList<QPoint> missing;
    for (int row = visible.top(); row <= visible.bottom(); ++row) {
        for (int column = visible.left(); column <= visible.right(); ++column) {
            if (!m_cells.contains({column, row}))
                missing.append({column, row});
        }
    }
    // Taking half a tile off the centre once spares adding it to each tile. At level 2 a centre of
    // 0.5 becomes 1.5, equally far from columns 1 and 2.
    const QPointF middle = viewport.centre * (1 << m_level) - QPointF(0.5, 0.5);
    std::ranges::sort(missing, {}, [&](QPoint tile) { return QLineF(tile, middle).length(); });
    for (const QPoint tile : std::as_const(missing))
        load(tile);
    reportProgress();
}

Sprite TileLayer::spriteOf(QPoint tile, const Viewport& viewport) const
{
    const auto cell = m_cells.find({tile.x(), tile.y()});
    if (cell == m_cells.end())
        return {.target = viewport.placeOf(tile)};
    return {cell->second.image, cell->second.source, viewport.placeOf(tile)};
}

QString TileLayer::addressOf(QPoint tile, int level) const
{
    return builtInAddress(m_source->getTileURL(tile, level));
}

TileLayer::Cell TileLayer::standInFor(QPoint tile) const
{
    // Nearer levels come first, as they are less blurred. Only the memory is asked, so no request
    // starts here.
    for (int up = 1; up <= std::min(m_level, MaxStandInLevels); ++up) {
        const QPoint parent(tile.x() >> up, tile.y() >> up);
        const QImage image = TileStore::instance().cached(addressOf(parent, m_level - up));
        if (!image.isNull()) {
            const int side = mercator::TileSize >> up;
            // The difference is the tile's place within its parent. Two levels up, tile 5, 6 has
            // the parent 1, 1 and the place 1, 2, so its piece starts one quarter across and two
            // quarters down.
            return {image, QRect((tile - parent * (1 << up)) * side, QSize(side, side))};
        }
    }
    return {};
}

void TileLayer::load(QPoint tile)
{
    const QString address = addressOf(tile, m_level);
    Cell& cell = m_cells[{tile.x(), tile.y()}];
    if (const QImage image = TileStore::instance().cached(address); !image.isNull()) {
        cell = {image, image.rect()};
        return;
    }
    cell = standInFor(tile);
    // The callback may hold a reference to the cell: a std::map does not move its elements, and
    // erasing the cell ends the request.
    cell.request = TileStore::instance().fetch(address, language, [this, &cell](const QImage& image) {
        // This drops the handle too, so the cell no longer counts as waiting.
        cell = {image, image.rect()};
        ++m_answered;
        changed.notify();
        reportProgress();
    });
}

// Works out the state from the cells, so it has to follow every change to them. Three tiles give
// loadStarted, progress 1 of 3 and 2 of 3, then loadCompleted without a 3 of 3.
void TileLayer::reportProgress()
{
    const auto waiting = static_cast<int>(std::ranges::count_if(
        m_cells, [](const auto& cell) { return static_cast<bool>(cell.second.request); }));
    const bool wasLoading = std::exchange(m_loading, waiting > 0);
    if (m_loading && !wasLoading) {
        m_answered = 0;
        loadStarted.notify();
    } else if (m_loading) {
        loadProgress.notify(m_answered, m_answered + waiting);
    } else if (wasLoading) {
        loadCompleted.notify();
    }
}

} // namespace nexavo
